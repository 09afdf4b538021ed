// The scene in which the game is played: it makes the run's globals, drives one tick of the run
// (pause key, levels, HUD, entities, camera, screen effects) and draws its frame with the debug
// views; leaving it releases the run again.
#pragma once

#include "game/scene/scene.hpp"

class Scene_game : public Scene {
public:
  // The tutorial level, or the space level.
  explicit Scene_game(bool tutorial);
  ~Scene_game() override;

  void update(Delta_time dt) override;
  void draw(Image& dst) override;
  Str name() const override { return "game"; }

  bool tutorial() const { return _tutorial; }

private:
  bool _tutorial;
};

// True while a game scene holds the run's globals.
bool game_running();

// The pressed game keys as the input view shows them, "_" for a key that is up.
utf32 input_view_text();
