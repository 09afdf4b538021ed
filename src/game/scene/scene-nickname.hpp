// The nickname entry: the player types into the text field, Enter keeps the text as the new
// nickname and Escape leaves it as it was. Text entry is on from construction to destruction.
#pragma once

#include "game/scene/scene.hpp"

class Scene_nickname : public Scene {
public:
  // Starts the field with the current nickname and the cursor at its end.
  Scene_nickname();
  ~Scene_nickname() override;

  void update(Delta_time dt) override;
  void draw(Image& dst) override;
  Str name() const override { return "nickname"; }

private:
  struct Impl;
  Unique<Impl> impl;
};
