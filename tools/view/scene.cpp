// Runs one scene without a window: pushes a new scene of that name on an empty stack, plays the
// steps (see scene/steps.hpp) one tick each with a frame drawn after every tick, and writes the
// last frame through the palette in force. Prints the stack, bottom first, on standard output;
// the log goes to standard error. The configuration is read from HOME/configs at the start and
// saved there at the end.
#include <filesystem>
#include <iostream>
#include <random>

#include "devkit/built-assets.hpp"
#include "devkit/tool.hpp"
#include "engine/graphic/canvas.hpp"
#include "engine/graphic/font/font-list.hpp"
#include "engine/graphic/image/image-io.hpp"
#include "engine/graphic/image/palette.hpp"
#include "engine/input/key-states.hpp"
#include "engine/input/text-input.hpp"
#include "engine/locale.hpp"
#include "engine/paths.hpp"
#include "engine/task/task-mgr.hpp"
#include "engine/timing.hpp"
#include "engine/window/hooks.hpp"
#include "game/scene/scene-makers.hpp"
#include "game/util/config.hpp"
#include "game/util/frame-layers.hpp"
#include "game/util/message.hpp"
#include "game/util/scene-mgr.hpp"
#include "scene/stand-in-window.hpp"
#include "scene/steps.hpp"
#include "util/error.hpp"
#include "util/log.hpp"

namespace {

namespace fs = std::filesystem;

constexpr Cstr usage =
    "[--home DIR] NAME OUT.png [STEP...]\n"
    "  STEP: a key (up, down, left, right, enable, escape, f4, ...), a number\n"
    "  of idle ticks, hold:KEY:TICKS or text:TEXT";

Str new_temp_home() {
  std::random_device seed;
  for (;;) {
    const fs::path home = fs::temp_directory_path() / ("view-scene-" + std::to_string(seed()));
    if (fs::create_directory(home))
      return home;
  }
}

void tick(ryx::keycode held) {
  for (Key_state& key : ryx::key_states)
    key.current = false;
  if (held != ryx::keycode::none)
    ryx::key_state(held).current = true;
  ryx::any_key_event = held != ryx::keycode::none;

  const Delta_time dt = ryx::target_tick_time;
  ryx::task_mgr.update(dt);
  ++ryx::tick_count;
  ryx::scene_mgr.update(dt);
  ryx::message_mgr->update(dt);
  for (Key_state& key : ryx::key_states)
    key.previous = key.current;

  Image& canvas = *graphic::canvas;
  ryx::scene_mgr.draw(canvas);
  draw_over_scenes(canvas, dt);
}

void play(cr<Step> step, cr<Stand_in_window> window) {
  if (!step.text.empty()) {
    if (ryx::text_input.enabled)
      ryx::text_input.insert(step.text);
    else
      ryx::log_warning() << "text entry is off: the text is not typed";
  }
  for (int i = 0; i < step.down_ticks && !window.exit_requested; ++i)
    tick(step.key);
  for (int i = 0; i < step.idle_ticks && !window.exit_requested; ++i)
    tick(ryx::keycode::none);
}

void print_stack(std::ostream& out) {
  if (ryx::scene_mgr.empty())
    out << "(empty)\n";
  for (cr<Shared<Scene>> scene : ryx::scene_mgr.scenes())
    out << scene->name() << '\n';
}

void view_scene(Strs args, std::ostream& out) {
  Str home;
  if (args.size() >= 2 && args[0] == "--home") {
    home = args[1];
    args.erase(args.begin(), args.begin() + 2);
  }
  if (args.size() < 2)
    throw ryx::Error(Str("usage: view-scene ") + usage);
  const Str name = args[0], out_png = args[1];
  const std::vector<Step> steps = parse_steps(Strs(args.begin() + 2, args.end()));

  open_built_assets();
  if (home.empty())
    home = new_temp_home();
  fs::create_directories(fs::path(home) / "bin");
  launch_dir = fs::absolute(home).string() + "/bin/";

  Stand_in_window window;
  load_config();
  graphic::canvas = std::make_unique<Image>(graphic::width, graphic::height, Pal8::black);
  load_locale({});
  load_fonts();
  ryx::init_palette_from_archive(graphic::palette_file);

  ryx::scene_mgr.add(make_scene(name));
  tick(ryx::keycode::none); // the scene comes in
  for (cr<Step> step : steps)
    if (!window.exit_requested)
      play(step, window);

  save(*graphic::canvas, out_png);
  print_stack(out);
  save_config();
  ryx::scene_mgr.clear();
}

} // namespace

int main(int argc, char** argv) {
  ryx::log_switches.debug = true;
  std::ostream stack_out(std::cout.rdbuf());
  std::cout.rdbuf(std::cerr.rdbuf()); // the log writes to standard output
  const int status =
      run_tool(argc, argv, usage, 2, [&](cr<Strs> args) { view_scene(args, stack_out); });
  std::cout.rdbuf(stack_out.rdbuf());
  return status;
}
