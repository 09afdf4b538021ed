#include "port/host/host.hpp"

#include <fmt/core.h>

#include "engine/frame-rate.hpp"
#include "engine/input/key-states.hpp"
#include "engine/paths.hpp"
#include "engine/task/task-mgr.hpp"
#include "engine/timing.hpp"
#include "engine/window/hooks.hpp"
#include "engine/window/window-settings.hpp"
#include "port/host/banners.hpp"
#include "port/host/screenshot.hpp"
#include "port/os/calendar.hpp"
#include "port/os/executable.hpp"
#include "util/log.hpp"
#include "util/math/random.hpp"
#include "util/text.hpp"

struct Host::Impl {
  Host* host;
  std::optional<std::uint32_t> seed;
};

Host::Host(int argc, char** argv)
    : argc(argc), argv(argv), impl(new Impl{this, {}}) {
  auto lock = std::make_unique<os::Instance_lock>(ryx::instance_lock_name);
  if (lock->held())
    mutex = std::move(lock);
  else
    ryx::second_instance = lock->held_elsewhere();

  const std::uint32_t seed = impl->seed.value_or(static_cast<std::uint32_t>(os::calendar_time()));
  set_rnd_seed(seed);
  ryx::log_debug() << fmt::format("Сид рандома: {}\n", seed);
  ryx::log_info() << '\n' << title_banners()[rndu_fast() % banner_count];

  callbacks_init();
  launch_dir = ryx::find_launch_dir ? ryx::find_launch_dir() : os::executable_dir();
  ryx::log_debug() << "Директория запуска игры: " << in_quotes(launch_dir);
}

Host::~Host() {
  mutex.reset();
  ryx::log_info() << "Корректное завершение R.Y.X";
}

void Host::callbacks_init() {
  ryx::soft_exit = [this] { exit(); };
  ryx::make_screenshot = save_screenshot;
}

void Host::update(Delta_time dt) {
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
  is_run.exchange(false);
}
