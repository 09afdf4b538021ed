// A scene stack over the built assets with the English texts, a 512 x 384 canvas and a key
// mapper of the default bindings behind the key hooks, for the tests of single scenes.
#pragma once

#include <functional>

#include "engine/input/key-mapper.hpp"
#include "game/menu/menu.hpp"
#include "scene-ticks.hpp"
#include "support/checks.hpp"
#include "support/game-dir.hpp"

// A scene that does nothing, to lie below the one tested.
struct Still_scene : Scene {
  void update(Delta_time) override {}
  void draw(Image&) override {}
  Str name() const override { return "below"; }
};

class Scene_test : public testing::Test {
protected:
  Game_dir dir;
  Key_mapper mapper;
  int exits = 0;

  Scene_test();

  // Pushes the scene over a Still_scene and runs the tick that brings it in.
  static void open(cr<Shared<Scene>> scene);
  // The names of the stack, bottom first.
  static Strs stack();
  static Image frame_of(Scene& scene);

  static std::vector<utf32> texts_of(cr<Menu> menu);
  static utf32 current_text(cr<Menu> menu);
  // Moves the cursor down onto the item whose text starts so.
  static void go_to(cr<Menu> menu, cr<utf32> text);

  // Runs `show` (which opens and draws scenes) in each translation the game ships, then clears
  // the stack; fails for each text asked for that the translation lacks.
  static void expect_every_text_found(cr<std::function<void()>> show);
};
