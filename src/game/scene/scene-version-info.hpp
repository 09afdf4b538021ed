// The build information screen: author, version, build date, system and preset, and the key
// that leaves it. The text is put together once, in the language of that moment.
#pragma once

#include "game/scene/scene.hpp"

// The screen's seven lines.
utf32 version_text();

class Scene_version_info : public Scene {
public:
  Scene_version_info();

  void update(Delta_time dt) override;
  void draw(Image& dst) override;
  Str name() const override { return "Scene_version_info"; }

private:
  utf32 text;
};
