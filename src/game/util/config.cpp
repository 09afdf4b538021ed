#include "game/util/config.hpp"

#include <nlohmann/json.hpp>

#include "engine/config-document.hpp"
#include "engine/frame-rate.hpp"
#include "engine/graphic/canvas.hpp"
#include "engine/graphic/epge/epge-list.hpp"
#include "engine/graphic/image/palette.hpp"
#include "engine/graphic/quality.hpp"
#include "engine/input/keys-info.hpp"
#include "engine/locale.hpp"
#include "engine/paths.hpp"
#include "engine/window/hooks.hpp"
#include "engine/window/window-settings.hpp"
#include "game/util/game-settings.hpp"
#include "game/util/nickname.hpp"
#include "util/file/path.hpp"
#include "util/log.hpp"
#include "util/priority.hpp"
#include "util/text.hpp"

namespace {

using ryx::keycode;

// The keys of the "input" node, in the order they are read and bound.
constexpr std::pair<Cstr, keycode> input_keys[]{
    {"enable", keycode::enable},
    {"escape", keycode::escape},
    {"bomb", keycode::bomb},
    {"shoot", keycode::shoot},
    {"focus", keycode::focus},
    {"mode", keycode::mode},
    {"up", keycode::up},
    {"down", keycode::down},
    {"left", keycode::left},
    {"right", keycode::right},
    {"screenshot", keycode::screenshot},
    {"fulscrn", keycode::fulscrn},
};

// Whether ryx::config holds what the file held; until then, saving would overwrite a file that
// the player may still want to mend.
bool document_from_file = false;

Str config_path() { return launch_dir + ryx::path::config_file; }

json node_of(cr<json> parent, Cstr key) { return parent.value(key, json::object()); }

template <class Enum>
void read_enum(cr<json> node, Cstr key, Enum& setting) {
  setting = static_cast<Enum>(node.value(key, static_cast<int>(setting)));
}

template <class T>
void read(cr<json> node, Cstr key, T& setting) {
  setting = node.value(key, setting);
}

template <class Enum>
int number_of(Enum value) {
  return static_cast<int>(value);
}

void load_top_and_paths(cr<json> config) {
  ryx::first_start = config.value("first_start", true);
  read(config, "enable_replay", ryx::enable_replay);
  read(config, "need_tutorial", ryx::need_tutorial);

  const json debug = node_of(config, "debug");
  read(debug, "empty_level_first", ryx::empty_level_first);
  read(debug, "start_script", ryx::start_script);

  const json path = node_of(config, "path");
  read(path, "screenshots", ryx::path::screenshots);
  read(path, "resources", ryx::path::resources);
  read(path, "os_resources_dir", ryx::path::os_resources_dir);
  read(path, "replays_dir", ryx::path::replays_dir);
  make_dir_if_not_exists(launch_dir + ryx::path::screenshots);
  make_dir_if_not_exists(launch_dir + ryx::path::replays_dir);
}

void load_sync(cr<json> sync) {
  node_check(sync);
  graphic::set_vsync(sync.value("vsync", graphic::vsync));
  read(sync, "wait_frame", graphic::wait_frame);
  graphic::saved_wait_frame = graphic::wait_frame;
  read(sync, "disable_frame_limit", graphic::disable_frame_limit);
  if (graphic::disable_frame_limit)
    graphic::set_vsync(false);
  graphic::set_target_fps(sync.value("target_fps", graphic::vsync_fps));
  read(sync, "cpu_safe", graphic::cpu_safe);
  read(sync, "autoopt_timeout_max", graphic::autoopt_timeout);
}

void load_graphic(cr<json> graphic) {
  node_check(graphic);
  const auto canvas_size =
      graphic.value("canvas_size", std::vector<int>{graphic::width, graphic::height});
  graphic::width = canvas_size.at(0);
  graphic::height = canvas_size.at(1);
  read(graphic, "enable_motion_interp", graphic::enable_motion_interp);
  read(graphic, "fullscren", graphic::fullscreen);
  read(graphic, "draw_border", graphic::draw_border);
  read(graphic, "show_mouse_cursour", graphic::show_mouse_cursour);
  graphic::resize_mode = graphic::preferred_resize_mode;
  read_enum(graphic, "resize_mode", graphic::resize_mode);
  read_enum(graphic, "light_quality", graphic::light_quality);
  read_enum(graphic, "motion_blur_mode", graphic::motion_blur_mode);
  read_enum(graphic, "blur_mode", graphic::blur_mode);
  read(graphic, "motion_blur_quality_mul", graphic::motion_blur_quality_mul);
  read(graphic, "blink_particles", graphic::blink_particles);
  read(graphic, "max_motion_blur_quality_reduct", graphic::max_motion_blur_quality_reduct);
  read(graphic, "start_focused", graphic::start_focused);
  const Str palette = graphic.value("palette", graphic::palette_file);
  if (ryx::init_palette_from_archive) // the window is not there at the first load
    ryx::init_palette_from_archive(palette);
  read(graphic, "frame_skip", graphic::frame_skip);
  read(graphic, "auto_frame_skip", graphic::auto_frame_skip);
  const double gamma = graphic.value("gamma", graphic::gamma);
  if (ryx::set_gamma)
    ryx::set_gamma(gamma);
  read(graphic, "show_fps", graphic::show_fps);
  read_enum(graphic, "heat_distort_mode", graphic::heat_distort_mode);
  read(graphic, "test_image_path", graphic::test_image_path);
  load_sync(node_of(graphic, "sync"));
  load_epges(graphic.value("epge", json()));
}

void load_log(cr<json> config) {
  const json log = node_of(config, "log");
  read(log, "file_name", ryx::path::log_file);
  ryx::reopen_log_file(launch_dir + ryx::path::log_file);
  const json streams = node_of(log, "streams");
  read(streams, "terminal", ryx::log_switches.terminal);
  read(streams, "info", ryx::log_switches.info);
  read(streams, "warning", ryx::log_switches.warning);
  read(streams, "debug", ryx::log_switches.debug);
  read(streams, "error", ryx::log_switches.error);
}

void save_graphic(json& graphic) {
  graphic["canvas_size"] = {graphic::width, graphic::height};
  graphic["light_quality"] = number_of(graphic::light_quality);
  graphic["enable_motion_interp"] = graphic::enable_motion_interp;
  graphic["fullscren"] = graphic::fullscreen;
  graphic["draw_border"] = graphic::draw_border;
  graphic["show_mouse_cursour"] = graphic::show_mouse_cursour;
  graphic["resize_mode"] = number_of(graphic::resize_mode);
  graphic["motion_blur_mode"] = number_of(graphic::motion_blur_mode);
  graphic["blur_mode"] = number_of(graphic::blur_mode);
  graphic["motion_blur_quality_mul"] = double(graphic::motion_blur_quality_mul);
  graphic["max_motion_blur_quality_reduct"] = double(graphic::max_motion_blur_quality_reduct);
  graphic["blink_particles"] = graphic::blink_particles;
  graphic["start_focused"] = graphic::start_focused;
  graphic["palette"] = graphic::palette_file;
  graphic["frame_skip"] = graphic::frame_skip;
  graphic["auto_frame_skip"] = graphic::auto_frame_skip;
  graphic["gamma"] = graphic::gamma;
  graphic["show_fps"] = graphic::show_fps;
  graphic["heat_distort_mode"] = number_of(graphic::heat_distort_mode);
  graphic["test_image_path"] = graphic::test_image_path;
  save_epges(graphic["epge"]);

  json& sync = graphic["sync"];
  sync["vsync"] = graphic::vsync;
  sync["wait_frame"] = graphic::wait_frame;
  sync["target_fps"] = graphic::target_fps;
  sync["cpu_safe"] = graphic::cpu_safe;
  sync["autoopt_timeout_max"] = graphic::autoopt_timeout;
  sync["disable_frame_limit"] = graphic::disable_frame_limit;
}

void save_log(json& log) {
  log["file_name"] = ryx::path::log_file;
  json& streams = log["streams"];
  streams["terminal"] = ryx::log_switches.terminal;
  streams["info"] = ryx::log_switches.info;
  streams["warning"] = ryx::log_switches.warning;
  streams["debug"] = ryx::log_switches.debug;
  streams["error"] = ryx::log_switches.error;
}

} // namespace

void node_check(cr<json> node) {
  if (node.is_null() || ((node.is_object() || node.is_array()) && node.empty()))
    ryx::log_warning() << "не удалось загрузить конфиг. "
                       << "Будут загружены значения по умолчанию";
}

void load_config_game(cr<json> node) {
  node_check(node);
  read(node, "rnd_pal_after_death", ryx::rnd_pal_after_death);
  read(node, "collider_autoopt", ryx::collider_autoopt);
  read(node, "hud", ryx::hud_name);
  read(node, "priority", ryx::priority);
  if (ryx::priority != 1)
    set_priority(ryx::priority);
  read(node, "menu_bgp", ryx::menu_bgp);
  read(node, "autoswith_bgp", ryx::autoswith_bgp);
  Str locale = ryx::locale_file;
  try {
    read(node, "locale", locale);
    load_locale(locale);
  } catch (...) {
    ryx::log_error() << "не удалось загрузить файл локализации " << in_quotes(locale);
  }
}

void load_config_input(cr<json> node) {
  for (const auto& [key, code] : input_keys)
    ryx::bind_key(code, node.value(key, get_scancode(code)));
}

void load_config() {
  ryx::log_info() << "чтение конфига...";
  make_dir_if_not_exists(launch_dir + ryx::path::config_dir);
  ryx::log_info() << "файл конфига: " << in_quotes(config_path());
  document_from_file = false;
  load(ryx::config, config_path(), true);
  document_from_file = true;

  cr<json> config = ryx::config;
  load_top_and_paths(config);
  load_graphic(node_of(config, "graphic"));
  load_log(config);
  load_config_game(node_of(config, "game"));
  load_nickname();
  const json input = node_of(config, "input");
  node_check(input);
  if (ryx::bind_key) // the key mapper is not there at the first load
    load_config_input(input);
}

void save_config() {
  if (!document_from_file) {
    ryx::log_warning() << "конфиг не сохранён: файл " << in_quotes(config_path())
                       << " не был прочитан";
    return;
  }
  json& config = ryx::config;
  config["first_start"] = ryx::first_start;
  config["enable_replay"] = ryx::enable_replay;
  config["need_tutorial"] = ryx::need_tutorial;
  json& game = config["game"];
  game["rnd_pal_after_death"] = ryx::rnd_pal_after_death;
  game["collider_autoopt"] = ryx::collider_autoopt;
  game["locale"] = ryx::locale_file;
  game["hud"] = ryx::hud_name;
  game["priority"] = ryx::priority;
  game["menu_bgp"] = ryx::menu_bgp;
  game["autoswith_bgp"] = ryx::autoswith_bgp;

  save_nickname();

  json& path = config["path"];
  path["screenshots"] = ryx::path::screenshots;
  path["resources"] = ryx::path::resources;
  path["os_resources_dir"] = ryx::path::os_resources_dir;
  path["replays_dir"] = ryx::path::replays_dir;
  json& debug = config["debug"];
  debug["empty_level_first"] = ryx::empty_level_first;
  debug["start_script"] = ryx::start_script;

  save_graphic(config["graphic"]);
  save_log(config["log"]);
  // A key without a binding (the window never opened) keeps what the file holds: -1 would bind
  // it to nothing at the next start.
  json& input = config["input"];
  if (input.is_null())
    input = json::object();
  for (const auto& [key, code] : input_keys)
    if (const int scancode = get_scancode(code); scancode != -1)
      input[key] = scancode;

  make_dir_if_not_exists(launch_dir + ryx::path::config_dir);
  save(ryx::config, config_path());
}
