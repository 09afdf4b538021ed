/*
 * Carries out the process-wide start and end of the game and the work of each tick that needs no
 * window. The constructor goes from the command line to the lock, the random seed, the hooks and
 * the configuration; the destructor saves the configuration. During play the run loop calls
 * update, and exit clears the flag which that loop watches.
 */
#include "port/host/host.hpp"

#include <fmt/core.h>

#include "engine/frame-rate.hpp"
#include "engine/input/key-states.hpp"
#include "engine/paths.hpp"
#include "engine/task/task-mgr.hpp"
#include "engine/timing.hpp"
#include "engine/window/command-line.hpp"
#include "engine/window/hooks.hpp"
#include "engine/window/window-settings.hpp"
#include "game/util/config.hpp"
#include "port/host/banners.hpp"
#include "port/host/screenshot.hpp"
#include "port/os/calendar.hpp"
#include "port/os/executable.hpp"
#include "util/log.hpp"
#include "util/math/random.hpp"
#include "util/text.hpp"

Host::Host(int argc, char** argv) : argc(argc), argv(argv) {
  const Launch_options options = parse_args(argc, argv);
  start_x = options.start_x;
  start_y = options.start_y;

  // Another copy does not stop this one; it only sets second_instance. The lock is kept as a
  // member so that it stays held while the host lives.
  auto lock = std::make_unique<os::Instance_lock>(ryx::instance_lock_name);
  if (lock->held())
    mutex = std::move(lock);
  else if (lock->held_elsewhere())
    ryx::second_instance = true;
  else
    ryx::log_warning() << "the single-instance lock "
                       << in_quotes(os::instance_lock_path(ryx::instance_lock_name))
                       << " cannot be taken; a second copy of the game would go unnoticed";

  // Logged below, so that a run can be repeated by giving its seed as an option.
  const std::uint32_t seed = options.seed.value_or(static_cast<std::uint32_t>(os::calendar_time()));
  set_rnd_seed(seed);
  ryx::log_debug() << fmt::format("Сид рандома: {}\n", seed);
  ryx::log_info() << '\n' << title_banners()[rndu_fast() % banner_count];

  callbacks_init();
  launch_dir = ryx::find_launch_dir ? ryx::find_launch_dir() : os::executable_dir();
  load_config();
  ryx::log_debug() << "Директория запуска игры: " << in_quotes(launch_dir);
}

Host::~Host() {
  // An exception leaving a destructor would terminate the program, so a failed save is only
  // logged.
  try {
    save_config();
  } catch (const std::exception& error) {
    ryx::log_error() << "не удалось сохранить конфиг: " << error.what();
  }
  mutex.reset();
  ryx::log_info() << "Корректное завершение R.Y.X";
}

void Host::callbacks_init() {
  // Captures this, so the hook is usable only while the host lives.
  ryx::soft_exit = [this] { exit(); };
  ryx::make_screenshot = save_screenshot;
}

void Host::update(Delta_time dt) {
  // Tasks come first, so key presses that they make can be seen by the checks below in the same
  // tick.
  ryx::task_mgr.update(dt);
  ++ryx::tick_count;
  if (is_pressed_once(ryx::keycode::fulscrn))
    ryx::set_fullscreen(!graphic::fullscreen);
  if (is_pressed_once(ryx::keycode::screenshot))
    ryx::make_screenshot();
  if (is_pressed_once(ryx::keycode::fps))
    graphic::show_fps = !graphic::show_fps;
}

void Host::exit() {
  ryx::log_info() << "вызов программного выхода из игры...";
  // The loop tests the flag between ticks and passes, so the current tick still finishes.
  is_run.exchange(false);
}
