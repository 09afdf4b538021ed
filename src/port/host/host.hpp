// The base of the window object: the process-level start-up (single-instance lock, random seed,
// launch directory, configuration), the task step and function keys of every tick, and the exit.
// Protownd, Host_ogl and Port_glfw add the window layer by layer; Game_app derives from them.
#pragma once

#include <atomic>
#include <functional>

#include "engine/window/resize-mode.hpp"
#include "port/os/instance-lock.hpp"
#include "util/types.hpp"

namespace ryx {
inline bool second_instance = false; // another copy of the game was running at start-up
inline const Str instance_lock_name = "RYX: Double window mutex";
// Where the game's files are looked for; tests point it into a scratch installation.
inline std::function<Str()> find_launch_dir;
} // namespace ryx

class Host : Non_copyable {
public:
  int argc;
  char** argv; // not owned
  std::atomic_bool is_run = true;
  int start_x = 440; // where the window opens
  int start_y = 240;

  Host(int argc, char** argv);
  virtual ~Host();

  // The window's operations; the window layers supply them.
  virtual void _set_double_buffering(bool) {}
  virtual void _set_resize_mode(Resize_mode) {}
  virtual void _set_mouse_cursour_mode(bool) {}
  virtual void _set_gamma(double) {}
  virtual Seconds get_time() { return 0; }
  virtual void draw_game() {}
  virtual void run() {}

  // One fixed step: the task list, the tick count and the function keys.
  virtual void update(Delta_time dt);
  // Asks the run loop to end.
  virtual void exit();

private:
  Unique<os::Instance_lock> mutex; // null when another copy holds the lock

  void callbacks_init();
};
