/*
 * Finds the translation files, shows them in a table and loads the one chosen. The list is read
 * once, when the scene is made, and each row carries its own copy of an entry. Choosing a row
 * normalises the file name, loads the translation and leaves, whether or not that file could be
 * loaded.
 */
#include "game/scene/scene-locale.hpp"

#include <nlohmann/json.hpp>

#include "engine/input/key-states.hpp"
#include "engine/locale.hpp"
#include "engine/paths.hpp"
#include "engine/resources.hpp"
#include "game/menu/item/table-row.hpp"
#include "game/menu/table-menu.hpp"
#include "game/scene/scene-makers.hpp"
#include "game/util/game-settings.hpp"
#include "game/util/scene-mgr.hpp"
#include "util/error.hpp"
#include "util/file/path.hpp"
#include "util/log.hpp"
#include "util/text.hpp"
#include "util/unicode.hpp"

namespace {

[[maybe_unused]] const bool registered = add_scene_maker<Scene_locale_select>("locale select");

const Str locales_folder = "locales/";

// Throws when "info", "name" or "author" is missing or not of the expected type; find_locales
// catches that and drops the file.
Locale_info read_locale_info(cr<Str> file) {
  const json info = load_json_from_res(file).at("info");
  return {file, utf8_to_32(info.at("name").get<Str>()), utf8_to_32(info.at("author").get<Str>())};
}

// A name from the disk listing may carry the folder of the disk resources.
Str resource_name(cr<Str> file) {
  // Both sides get forward slashes first, or a backslash in one of them would prevent the match.
  // If the resource folder were "/g/res/", "/g/res/locales/a.json" would become "locales/a.json".
  Str name = with_forward_slashes(file);
  delete_all(name, with_forward_slashes(launch_dir + ryx::path::os_resources_dir));
  return name;
}

// A translation that fails while loading leaves the default one in place, so no text is missing.
void choose(cr<Locale_info> locale) {
  try {
    load_locale(resource_name(locale.file));
  } catch (const ryx::Error& error) {
    // Only ryx::Error is handled here. Other exceptions, and a failure of the default translation
    // itself, pass on to the caller, and the scene is not left.
    ryx::log_error() << error.message();
    load_locale(ryx::default_locale_path);
  }
  ryx::scene_mgr.leave();
}

std::vector<Table_menu::Column> columns() {
  // At the first start no language has been chosen yet, so the headings come in three languages at
  // once. Either way there are two columns, matching the two cell functions of each row.
  if (ryx::first_start)
    return {{U"Перевод • Translation • 翻訳", 330}, {U"Автор • Author • 著者", 0}};
  return {{get_locale_str("locale_select.translation"), 330}, {get_locale_str("common.author"), 0}};
}

} // namespace

std::vector<Locale_info> find_locales() {
  std::vector<Locale_info> locales;
  for (cr<Str> name : get_all_res_names(false)) {
    // The size test drops the entry of the folder itself: "locales/" has 8 characters, so a name
    // needs at least 9. The extension is not checked; a file of another kind is dropped when
    // reading it fails.
    if (!name.starts_with(locales_folder) || name.size() <= locales_folder.size())
      continue;
    try {
      locales.push_back(read_locale_info(name));
    } catch (const std::exception&) {
      ryx::log_info() << "проблемы при загрузке локализации в " << in_quotes(name);
    }
  }
  return locales;
}

struct Scene_locale_select::Impl {
  Unique<Table_menu> menu;
  // Filled by its initializer before the constructor body runs, so init_menu already finds the
  // list complete.
  std::vector<Locale_info> locales = find_locales();

  Impl() { init_menu(); }

  void init_menu() {
    std::vector<Shared<Menu_item>> rows;
    for (cr<Locale_info> locale : locales)
      rows.push_back(std::make_shared<Menu_item_table_row>(
          [locale] { choose(locale); },
          std::vector<std::function<utf32()>>{[locale] { return locale.name; },
                                              [locale] { return locale.author; }}));
    menu = std::make_unique<Table_menu>(language_title, rows, columns(),
                                        get_locale_str("common.empty"));
  }
};

Scene_locale_select::Scene_locale_select() : impl(std::make_unique<Impl>()) {}

Scene_locale_select::~Scene_locale_select() = default;

const Menu& Scene_locale_select::menu() const { return *impl->menu; }

void Scene_locale_select::update(Delta_time dt) {
  // Leaves without loading anything, so the current translation stays.
  if (is_pressed_once(ryx::keycode::escape))
    ryx::scene_mgr.leave();
  impl->menu->update(dt);
}

void Scene_locale_select::draw(Image& dst) { impl->menu->draw(dst); }
