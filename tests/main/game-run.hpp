// Runs the game itself in a scratch installation that holds the built assets, on a display
// (xvfb-run): a set number of ticks, after which it ends through ryx::soft_exit.
#pragma once

#include <functional>

#include "main/app/game-app.hpp"
#include "support/checks.hpp"
#include "support/game-dir.hpp"

class Game_run_test : public testing::Test {
protected:
  Game_dir dir;
  Temp_dir runtime_dir; // the single-instance lock of this test alone
  Unique<Game_app> app;

  // No sound device (see support/sound-device.hpp), and a configuration of a game started before.
  Game_run_test();

  void write_config(cr<Str> json_text) const;
  // Replaces the archive with the built one less its sound files.
  void write_archive_without_sounds() const;
  void start();

  // Runs the loop; in the update of tick `ticks` the game is asked to end. `each_tick` runs at
  // the start of every tick, with the tick's number counted from 1.
  void run_ticks(int ticks, cr<std::function<void(int tick)>> each_tick = {});

  // The names of the scenes, bottom first.
  static Strs scene_names();
};
