// The developer console: a command prompt over a darkened picture of the frame it opened on,
// with the screen messages behind it and the completions of the line below it. Escape or the
// console key closes it; text entry is on while it exists.
#pragma once

#include "game/scene/scene.hpp"

class Scene_cmd : public Scene {
public:
  static constexpr std::size_t max_candidates = 23;

  // Empties the line and takes the picture of the canvas.
  Scene_cmd();
  ~Scene_cmd() override;

  void update(Delta_time dt) override;
  void draw(Image& dst) override;
  Str name() const override { return "CMD"; }

private:
  struct Impl;
  Unique<Impl> impl;
};
