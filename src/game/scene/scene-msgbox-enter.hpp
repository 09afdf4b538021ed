// A modal message box over a darkened picture of the last frame. Enter or Escape closes it, or
// its timer; replay playback and recording stay off while it is open.
#pragma once

#include <functional>

#include "game/scene/scene.hpp"

class Scene_msgbox_enter : public Scene {
public:
  static constexpr int box_w = 375;
  static constexpr int box_h = 110;

  // An auto_close of 0 or less waits for a key. The picture is composed here, once.
  Scene_msgbox_enter(cr<utf32> text, cr<utf32> title, std::function<void()> on_close,
                     Seconds auto_close);
  ~Scene_msgbox_enter() override;

  void update(Delta_time dt) override;
  void draw(Image& dst) override;
  Str name() const override { return "msgbox enter"; }

private:
  struct Impl;
  Unique<Impl> impl;
};
