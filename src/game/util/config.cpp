#include "game/util/config.hpp"

#include <filesystem>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <span>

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
#include "game/util/own-files.hpp"
#include "util/error.hpp"
#include "util/file/json-number.hpp"
#include "util/file/path.hpp"
#include "util/log.hpp"
#include "util/priority.hpp"
#include "util/text.hpp"

namespace {

using ryx::keycode;

// Whether ryx::config holds what the file held and every value of it could be read; until then,
// saving would overwrite a file that the player may still want to mend.
bool document_from_file = false;

Str config_path() { return launch_dir + ryx::path::config_file; }

// A node of the document and its place there ("graphic.sync"), which errors and warnings name.
struct Node {
  const json* value;
  Str place;

  Str key_path(Cstr key) const { return place.empty() ? Str(key) : place + '.' + key; }
};

[[noreturn]] void fail_at(cr<Str> key, cr<Str> reason) {
  throw ryx::config_value_error(key, reason);
}

const json* member_of(cr<Node> node, Cstr key) {
  if (!node.value->is_object())
    fail_at(node.key_path(key), Str("cannot use value() with ") + node.value->type_name());
  const auto found = node.value->find(key);
  return found == node.value->end() ? nullptr : &*found;
}

// A missing node behaves like an empty one.
Node node_of(cr<Node> parent, Cstr key) {
  static const json empty = json::object();
  const json* member = member_of(parent, key);
  return {member ? member : &empty, parent.key_path(key)};
}

Node node_at(cr<Node> root, cr<Str> place) {
  Node node = root;
  for (cr<Str> key : split_nonempty(place, '.'))
    node = node_of(node, key.c_str());
  return node;
}

// The node at the place, made (empty) where the document has none.
json& node_ref(json& root, cr<Str> place) {
  json* node = &root;
  for (cr<Str> key : split_nonempty(place, '.'))
    node = &(*node)[key];
  if (node->is_null())
    *node = json::object();
  return *node;
}

// A JSON type error names the key.
template <class T>
T value_as(cr<json> value, cr<Str> key) {
  try {
    return value.get<T>();
  } catch (const json::exception& error) {
    fail_at(key, error.what());
  }
}

// A number that the setting's type cannot hold, or one outside the bounds that the menus keep, is
// treated like a missing key, with a warning.
template <class T>
std::optional<T> number_as(cr<json> value, cr<Str> key, T low = std::numeric_limits<T>::lowest(),
                           T high = std::numeric_limits<T>::max()) {
  std::optional<T> number;
  try {
    number = checked_number<T>(value);
  } catch (const json::exception& error) {
    fail_at(key, error.what());
  }
  if (number && (*number < low || *number > high))
    number.reset();
  if (!number)
    ryx::log_warning() << "config: " << in_quotes(key) << " = " << value.dump()
                       << " is out of range; the default is used";
  return number;
}

// The value when the key is there and usable, else the fallback.
template <class T>
T value_or(const json* value, cr<Str> key, T fallback) {
  if (!value)
    return fallback;
  if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
    return number_as<T>(*value, key).value_or(fallback);
  else
    return value_as<T>(*value, key);
}

// Made when missing. One that cannot be made fails naming the key that names it, if any.
void make_folder(cr<Str> path, cr<Str> key = {}) {
  try {
    make_dir_if_not_exists(path);
  } catch (const std::filesystem::filesystem_error& error) {
    const Str reason =
        "cannot make the directory " + in_quotes(path) + ": " + error.code().message();
    if (key.empty())
      throw ryx::Error(reason);
    fail_at(key, reason);
  }
}

// One key of the file: how the load takes its value (null when the key is missing) into the
// setting, and how the save writes the setting back. A read returns false when the setting
// cannot take the value yet: the palette, the gamma and the key bindings wait for the window,
// which the first load comes before. A save after such a load leaves the file's value, so a
// start-up that fails then loses none of the player's choices.
struct Setting {
  Cstr place; // the node: "" for the top level, "graphic.sync"
  Cstr key;
  std::function<bool(const json* value, cr<Str> key)> read;
  std::function<void(json& node, Cstr key)> write;
};

// Whether each setting of the table took its value at the last load.
std::vector<bool> taken;

template <class T>
auto written(const T& setting) {
  return [&setting](json& node, Cstr key) { node[key] = setting; };
}

// A missing key keeps the setting as it is.
template <class T>
Setting plain(Cstr place, Cstr key, T& setting) {
  return {place, key,
          [&setting](const json* value, cr<Str> where) {
            setting = value_or(value, where, setting);
            return true;
          },
          written(setting)};
}

// A value outside [low, high], the bounds the menus keep, is taken for one out of range.
template <class T>
Setting within(Cstr place, Cstr key, T& setting, T low, T high) {
  return {place, key,
          [&setting, low, high](const json* value, cr<Str> where) {
            if (value)
              setting = number_as(*value, where, low, high).value_or(setting);
            return true;
          },
          written(setting)};
}

// Stored by number.
template <class Enum>
Setting enumerated(Cstr place, Cstr key, Enum& setting) {
  return {place, key,
          [&setting](const json* value, cr<Str> where) {
            setting = static_cast<Enum>(value_or(value, where, static_cast<int>(setting)));
            return true;
          },
          [&setting](json& node, Cstr key) { node[key] = static_cast<int>(setting); }};
}

// A setting that the window applies through `apply` (which sets it); before the window exists
// nothing is applied, so the save keeps the file's value.
template <class T, class Hook>
Setting applied_by_window(Cstr place, Cstr key, T& setting, const Hook& apply) {
  return {place, key,
          [&setting, &apply](const json* value, cr<Str> where) {
            const T read = value_or(value, where, setting);
            if (!apply)
              return false;
            apply(read);
            return true;
          },
          written(setting)};
}

// A folder the game writes into, made when it is missing.
Setting folder(Cstr key, Str& setting) {
  return {"path", key,
          [&setting](const json* value, cr<Str> where) {
            setting = value_or(value, where, setting);
            make_folder(launch_dir + setting, where);
            return true;
          },
          written(setting)};
}

// [width, height]; a size that no canvas can have keeps the current one, so it is never saved.
bool read_canvas_size(const json* size, cr<Str> key) {
  if (!size)
    return true;
  if (!size->is_array())
    fail_at(key, Str("type must be array, but is ") + size->type_name());
  if (size->size() < 2)
    fail_at(key, "an array of two numbers is needed, it has " + std::to_string(size->size()));
  const auto w = number_as<int>((*size)[0], key), h = number_as<int>((*size)[1], key);
  if (!w || !h)
    return true;
  if (!graphic::canvas_size_fits(*w, *h)) {
    ryx::log_warning() << "config: " << in_quotes(key) << " = " << size->dump()
                       << " is no canvas size; the default is used";
    return true;
  }
  graphic::width = *w;
  graphic::height = *h;
  return true;
}

// Why the log cannot go there; nothing when it can. The log stays in the game folder.
std::optional<Str> log_refusal(cr<Str> name) {
  if (name.empty())
    return "the name is empty";
  if (leads_outside(name, 1))
    return "it lies outside the game folder";
  try {
    check_log_file(launch_dir + name);
  } catch (const ryx::Error& error) {
    return error.message();
  }
  return std::nullopt;
}

// A name that cannot be used leaves the log on its default file, or on the console alone when
// even that is one of the game's own files.
void open_log(cr<Str> name) {
  const auto refusal = log_refusal(name);
  ryx::path::log_file = refusal ? ryx::path::default_log_file : name;
  if (refusal) {
    ryx::log_error() << "config: " << in_quotes("log.file_name") << " = " << in_quotes(name)
                     << " is refused (" << *refusal << "); " << in_quotes(ryx::path::log_file)
                     << " is used";
    if (const auto also = log_refusal(ryx::path::log_file)) {
      ryx::log_error() << "the log file " << in_quotes(ryx::path::log_file) << " is refused too ("
                       << *also << "); the log goes to the console alone";
      ryx::stop_logging();
      return;
    }
  }
  ryx::reopen_log_file(launch_dir + ryx::path::log_file);
}

// The locale named stays the setting even when it cannot be loaded, so it is saved again.
bool load_locale_named(const json* value, cr<Str> key) {
  Str locale = ryx::locale_file;
  try {
    locale = value_or(value, key, locale);
    ryx::locale_file = locale;
    load_locale(locale);
  } catch (...) {
    ryx::log_error() << "не удалось загрузить файл локализации " << in_quotes(locale);
  }
  return true;
}

Setting binding(Cstr key, keycode code) {
  return {"input", key,
          [code](const json* value, cr<Str> where) {
            const int bound = get_scancode(code);
            ryx::bind_key(
                code, value ? number_as(*value, where, min_scancode, max_scancode).value_or(bound)
                            : bound);
            return true;
          },
          // A key that lost its binding keeps what the file holds: -1 would bind it to nothing
          // at the next start.
          [code](json& node, Cstr key) {
            if (const int scancode = get_scancode(code); scancode != -1)
              node[key] = scancode;
          }};
}

// Every key of the file, in the order the load reads them; the "input" keys come last, after
// the nickname file.
const std::vector<Setting>& settings() {
  static const std::vector<Setting> table{
      {"", "first_start",
       [](const json* value, cr<Str> where) {
         ryx::first_start = value_or(value, where, true);
         return true;
       },
       written(ryx::first_start)},
      plain("", "enable_replay", ryx::enable_replay),
      plain("", "need_tutorial", ryx::need_tutorial),

      plain("debug", "empty_level_first", ryx::empty_level_first),
      plain("debug", "start_script", ryx::start_script),

      folder("screenshots", ryx::path::screenshots),
      plain("path", "resources", ryx::path::resources),
      plain("path", "os_resources_dir", ryx::path::os_resources_dir),
      folder("replays_dir", ryx::path::replays_dir),

      {"graphic", "canvas_size", read_canvas_size,
       [](json& node, Cstr key) {
         node[key] = {graphic::width, graphic::height};
       }},
      plain("graphic", "enable_motion_interp", graphic::enable_motion_interp),
      plain("graphic", "fullscren", graphic::fullscreen),
      plain("graphic", "draw_border", graphic::draw_border),
      plain("graphic", "show_mouse_cursour", graphic::show_mouse_cursour),
      {"graphic", "resize_mode",
       [](const json* value, cr<Str> where) {
         graphic::resize_mode = static_cast<Resize_mode>(
             value_or(value, where, static_cast<int>(graphic::preferred_resize_mode)));
         return true;
       },
       [](json& node, Cstr key) { node[key] = static_cast<int>(graphic::resize_mode); }},
      enumerated("graphic", "light_quality", graphic::light_quality),
      enumerated("graphic", "motion_blur_mode", graphic::motion_blur_mode),
      enumerated("graphic", "blur_mode", graphic::blur_mode),
      plain("graphic", "motion_blur_quality_mul", graphic::motion_blur_quality_mul),
      plain("graphic", "blink_particles", graphic::blink_particles),
      plain("graphic", "max_motion_blur_quality_reduct", graphic::max_motion_blur_quality_reduct),
      plain("graphic", "start_focused", graphic::start_focused),
      applied_by_window("graphic", "palette", graphic::palette_file,
                        ryx::init_palette_from_archive),
      within("graphic", "frame_skip", graphic::frame_skip, 0, graphic::max_frame_skip),
      plain("graphic", "auto_frame_skip", graphic::auto_frame_skip),
      applied_by_window("graphic", "gamma", graphic::gamma, ryx::set_gamma),
      plain("graphic", "show_fps", graphic::show_fps),
      enumerated("graphic", "heat_distort_mode", graphic::heat_distort_mode),
      plain("graphic", "test_image_path", graphic::test_image_path),

      {"graphic.sync", "vsync",
       [](const json* value, cr<Str> where) {
         graphic::set_vsync(value_or(value, where, graphic::vsync));
         return true;
       },
       written(graphic::vsync)},
      {"graphic.sync", "wait_frame",
       [](const json* value, cr<Str> where) {
         graphic::wait_frame = value_or(value, where, graphic::wait_frame);
         graphic::saved_wait_frame = graphic::wait_frame;
         return true;
       },
       written(graphic::wait_frame)},
      {"graphic.sync", "disable_frame_limit",
       [](const json* value, cr<Str> where) {
         graphic::disable_frame_limit = value_or(value, where, graphic::disable_frame_limit);
         if (graphic::disable_frame_limit)
           graphic::set_vsync(false);
         return true;
       },
       written(graphic::disable_frame_limit)},
      {"graphic.sync", "target_fps",
       [](const json* value, cr<Str> where) {
         graphic::set_target_fps(value_or(value, where, graphic::vsync_fps));
         return true;
       },
       written(graphic::target_fps)},
      plain("graphic.sync", "cpu_safe", graphic::cpu_safe),
      plain("graphic.sync", "autoopt_timeout_max", graphic::autoopt_timeout),

      {"graphic", "epge",
       [](const json* effects, cr<Str>) {
         load_epges(effects ? *effects : json());
         return true;
       },
       [](json& node, Cstr key) { save_epges(node[key]); }},

      {"log", "file_name",
       [](const json* value, cr<Str> where) {
         open_log(with_forward_slashes(value_or(value, where, ryx::path::log_file)));
         return true;
       },
       written(ryx::path::log_file)},
      plain("log.streams", "terminal", ryx::log_switches.terminal),
      plain("log.streams", "info", ryx::log_switches.info),
      plain("log.streams", "warning", ryx::log_switches.warning),
      plain("log.streams", "debug", ryx::log_switches.debug),
      plain("log.streams", "error", ryx::log_switches.error),

      plain("game", "rnd_pal_after_death", ryx::rnd_pal_after_death),
      plain("game", "collider_autoopt", ryx::collider_autoopt),
      plain("game", "hud", ryx::hud_name),
      {"game", "priority",
       [](const json* value, cr<Str> where) {
         ryx::priority = value_or(value, where, ryx::priority);
         if (ryx::priority != 1)
           set_priority(ryx::priority);
         return true;
       },
       written(ryx::priority)},
      plain("game", "menu_bgp", ryx::menu_bgp),
      plain("game", "autoswith_bgp", ryx::autoswith_bgp),
      {"game", "locale", load_locale_named, written(ryx::locale_file)},

      binding("enable", keycode::enable),
      binding("escape", keycode::escape),
      binding("bomb", keycode::bomb),
      binding("shoot", keycode::shoot),
      binding("focus", keycode::focus),
      binding("mode", keycode::mode),
      binding("up", keycode::up),
      binding("down", keycode::down),
      binding("left", keycode::left),
      binding("right", keycode::right),
      binding("screenshot", keycode::screenshot),
      binding("fulscrn", keycode::fulscrn),
  };
  return table;
}

// The nodes that warn when they are empty.
bool is_checked(cr<Str> place) {
  return place == "graphic" || place == "graphic.sync" || place == "game" || place == "input";
}

// Reads the settings in order; a checked node is tested when its first key comes.
void read_settings(cr<Node> root, std::span<const Setting> part) {
  Strs entered;
  std::optional<Node> node;
  for (cr<Setting> setting : part) {
    if (!node || node->place != setting.place) {
      node = node_at(root, setting.place);
      if (is_checked(node->place) && std::ranges::find(entered, node->place) == entered.end())
        node_check(*node->value);
      entered.push_back(node->place);
    }
    taken[static_cast<std::size_t>(&setting - settings().data())] =
        setting.read(member_of(*node, setting.key), node->key_path(setting.key));
  }
}

} // namespace

void node_check(cr<json> node) {
  if (node.is_null() || ((node.is_object() || node.is_array()) && node.empty()))
    ryx::log_warning() << "не удалось загрузить конфиг. "
                       << "Будут загружены значения по умолчанию";
}

void load_config() {
  ryx::log_info() << "чтение конфига...";
  make_folder(launch_dir + ryx::path::config_dir);
  ryx::log_info() << "файл конфига: " << in_quotes(config_path());
  document_from_file = false;
  load(ryx::config, config_path(), true);

  const std::span<const Setting> all = settings();
  const auto input = std::ranges::find(all, Str("input"), &Setting::place);
  const Node config{&ryx::config, ""};
  taken.assign(all.size(), false);
  read_settings(config, {all.begin(), input});
  load_nickname();
  if (ryx::bind_key) // the key mapper is not there at the first load
    read_settings(config, {input, all.end()});
  else
    node_check(*node_of(config, "input").value);
  document_from_file = true;
}

void forget_loaded_config() { document_from_file = false; }

void save_config() {
  if (!document_from_file) {
    ryx::log_warning() << "конфиг не сохранён: файл " << in_quotes(config_path())
                       << " не был прочитан";
    return;
  }
  for (std::size_t i = 0; i < settings().size(); ++i) {
    cr<Setting> setting = settings()[i];
    json& node = node_ref(ryx::config, setting.place);
    if (taken[i])
      setting.write(node, setting.key);
  }
  save_nickname();
  make_folder(launch_dir + ryx::path::config_dir);
  save(ryx::config, config_path());
}
