// The game itself as the window's host: start-up after the window is open, one tick of the game
// and one frame of it.
#pragma once

#include "main/app/render-lag.hpp"
#include "port/glfw3/port-glfw.hpp"

class Game_app : public Port_glfw {
public:
  // Loads the resources, locale, fonts, configuration and sounds, queues the first scenes and
  // starts the start-up script.
  Game_app(int argc, char** argv);
  // Releases the scenes while the window and the settings still exist.
  ~Game_app() override;

  // The host's step, the replay, the scenes, the messages, then boxes for start-up problems.
  void update(Delta_time dt) override;
  // The top scene, overlays, tasks, messages and effects into the canvas, then on screen.
  void draw_game() override;

private:
  Seconds tick_start_time = 0;
  Seconds tick_end_time = 0; // the interpolation counts from here
  Render_lag render_lag;

  void init_scenes();
  void update_replay();
  void replay_load_keys();
  void check_errors();
};
