#include "game/util/config.hpp"

#include <filesystem>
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
#include "util/error.hpp"
#include "util/file/json-number.hpp"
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

// Whether ryx::config holds what the file held and every value of it could be read; until then,
// saving would overwrite a file that the player may still want to mend.
bool document_from_file = false;

Str config_path() { return launch_dir + ryx::path::config_file; }

// A node of the document and its place there ("graphic.sync"), which errors and warnings name.
struct Node {
  json value;
  Str place;

  Str key_path(Cstr key) const { return place.empty() ? Str(key) : place + '.' + key; }
};

[[noreturn]] void fail_at(cr<Str> key, cr<Str> reason) {
  throw ryx::config_value_error(key, reason);
}

const json* member_of(cr<Node> node, Cstr key) {
  if (!node.value.is_object())
    fail_at(node.key_path(key), Str("cannot use value() with ") + node.value.type_name());
  const auto found = node.value.find(key);
  return found == node.value.end() ? nullptr : &*found;
}

// A missing node behaves like an empty one.
Node node_of(cr<Node> parent, Cstr key) {
  const json* member = member_of(parent, key);
  return {member ? *member : json::object(), parent.key_path(key)};
}

// A number that the setting's type cannot hold is treated like a missing key, with a warning.
template <class T>
std::optional<T> checked_at(cr<json> value, cr<Str> key) {
  std::optional<T> number;
  try {
    number = checked_number<T>(value);
  } catch (const json::exception& error) {
    fail_at(key, error.what());
  }
  if (!number)
    ryx::log_warning() << "config: " << in_quotes(key) << " = " << value.dump()
                       << " is out of range; the default is used";
  return number;
}

template <class T>
std::optional<T> number_at(cr<Node> node, Cstr key) {
  const json* value = member_of(node, key);
  return value ? checked_at<T>(*value, node.key_path(key)) : std::nullopt;
}

template <class T>
T number_or(cr<Node> node, Cstr key, T fallback) {
  return number_at<T>(node, key).value_or(fallback);
}

template <class Enum>
void read_enum(cr<Node> node, Cstr key, Enum& setting) {
  if (const auto number = number_at<int>(node, key))
    setting = static_cast<Enum>(*number);
}

template <class T>
void read(cr<Node> node, Cstr key, T& setting) {
  if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
    setting = number_or(node, key, setting);
  else
    try {
      setting = node.value.value(key, setting);
    } catch (const json::exception& error) {
      fail_at(node.key_path(key), error.what());
    }
}

template <class T>
T value_or(cr<Node> node, Cstr key, T fallback) {
  read(node, key, fallback);
  return fallback;
}

template <class Enum>
int number_of(Enum value) {
  return static_cast<int>(value);
}

// [width, height]; a size that no canvas can have keeps the current one, so it is never saved.
void read_canvas_size(cr<Node> graphic) {
  const json* size = member_of(graphic, "canvas_size");
  if (!size)
    return;
  const Str key = graphic.key_path("canvas_size");
  if (!size->is_array())
    fail_at(key, Str("type must be array, but is ") + size->type_name());
  if (size->size() < 2)
    fail_at(key, "an array of two numbers is needed, it has " + std::to_string(size->size()));
  const auto w = checked_at<int>((*size)[0], key), h = checked_at<int>((*size)[1], key);
  if (!w || !h)
    return;
  if (!graphic::canvas_size_fits(*w, *h)) {
    ryx::log_warning() << "config: " << in_quotes(key) << " = " << size->dump()
                       << " is no canvas size; the default is used";
    return;
  }
  graphic::width = *w;
  graphic::height = *h;
}

void load_top_and_paths(cr<Node> config) {
  ryx::first_start = value_or(config, "first_start", true);
  read(config, "enable_replay", ryx::enable_replay);
  read(config, "need_tutorial", ryx::need_tutorial);

  const Node debug = node_of(config, "debug");
  read(debug, "empty_level_first", ryx::empty_level_first);
  read(debug, "start_script", ryx::start_script);

  const Node path = node_of(config, "path");
  read(path, "screenshots", ryx::path::screenshots);
  read(path, "resources", ryx::path::resources);
  read(path, "os_resources_dir", ryx::path::os_resources_dir);
  read(path, "replays_dir", ryx::path::replays_dir);
  make_dir_if_not_exists(launch_dir + ryx::path::screenshots);
  make_dir_if_not_exists(launch_dir + ryx::path::replays_dir);
}

void load_sync(cr<Node> sync) {
  node_check(sync.value);
  graphic::set_vsync(value_or(sync, "vsync", graphic::vsync));
  read(sync, "wait_frame", graphic::wait_frame);
  graphic::saved_wait_frame = graphic::wait_frame;
  read(sync, "disable_frame_limit", graphic::disable_frame_limit);
  if (graphic::disable_frame_limit)
    graphic::set_vsync(false);
  graphic::set_target_fps(value_or(sync, "target_fps", graphic::vsync_fps));
  read(sync, "cpu_safe", graphic::cpu_safe);
  read(sync, "autoopt_timeout_max", graphic::autoopt_timeout);
}

void load_graphic(cr<Node> graphic) {
  node_check(graphic.value);
  read_canvas_size(graphic);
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
  const Str palette = value_or(graphic, "palette", graphic::palette_file);
  if (ryx::init_palette_from_archive) // the window is not there at the first load
    ryx::init_palette_from_archive(palette);
  read(graphic, "frame_skip", graphic::frame_skip);
  read(graphic, "auto_frame_skip", graphic::auto_frame_skip);
  const double gamma = value_or(graphic, "gamma", graphic::gamma);
  if (ryx::set_gamma)
    ryx::set_gamma(gamma);
  read(graphic, "show_fps", graphic::show_fps);
  read_enum(graphic, "heat_distort_mode", graphic::heat_distort_mode);
  read(graphic, "test_image_path", graphic::test_image_path);
  load_sync(node_of(graphic, "sync"));
  const json* effects = member_of(graphic, "epge");
  load_epges(effects ? *effects : json());
}

bool same_file(cr<Str> a, cr<Str> b) {
  std::error_code ignored;
  return std::filesystem::path(a).lexically_normal() == std::filesystem::path(b).lexically_normal() ||
         std::filesystem::equivalent(a, b, ignored);
}

// The log goes into the game folder, and never into the archive or the configuration.
bool usable_log_name(cr<Str> name) {
  if (name.empty() || leads_outside(name, 1))
    return false;
  const Str path = launch_dir + name;
  const Str config_dir = launch_dir + ryx::path::config_dir;
  const Str normal = std::filesystem::path(path).lexically_normal();
  return !same_file(path, launch_dir + ryx::path::resources) &&
         !normal.starts_with(Str(std::filesystem::path(config_dir).lexically_normal())) &&
         !same_file(path, config_path()) && !same_file(path, launch_dir + ryx::path::nickname_file);
}

void load_log(cr<Node> config) {
  const Node log = node_of(config, "log");
  const Str name = with_forward_slashes(value_or(log, "file_name", ryx::path::log_file));
  if (usable_log_name(name)) {
    ryx::path::log_file = name;
  } else {
    ryx::log_warning() << "config: " << in_quotes("log.file_name") << " = " << in_quotes(name)
                       << " lies outside the game folder or names a file of the game; "
                       << in_quotes(ryx::path::default_log_file) << " is used";
    ryx::path::log_file = ryx::path::default_log_file;
  }
  ryx::reopen_log_file(launch_dir + ryx::path::log_file);
  const Node streams = node_of(log, "streams");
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

void load_config_game(cr<json> document) {
  node_check(document);
  const Node node{document, "game"};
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

void load_config_input(cr<json> document) {
  const Node node{document, "input"};
  for (const auto& [key, code] : input_keys)
    ryx::bind_key(code, value_or(node, key, get_scancode(code)));
}

void load_config() {
  ryx::log_info() << "чтение конфига...";
  make_dir_if_not_exists(launch_dir + ryx::path::config_dir);
  ryx::log_info() << "файл конфига: " << in_quotes(config_path());
  document_from_file = false;
  load(ryx::config, config_path(), true);

  const Node config{ryx::config, ""};
  load_top_and_paths(config);
  load_graphic(node_of(config, "graphic"));
  load_log(config);
  load_config_game(node_of(config, "game").value);
  load_nickname();
  const Node input = node_of(config, "input");
  node_check(input.value);
  if (ryx::bind_key) // the key mapper is not there at the first load
    load_config_input(input.value);
  document_from_file = true;
}

void forget_loaded_config() { document_from_file = false; }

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
