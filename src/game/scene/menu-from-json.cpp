/*
 * Turns a JSON description into menu items. Each entry's type picks a maker function from a table,
 * and the maker gets the entry and the caller's actions; texts come from the locale by key.
 * Loading from a resource wraps the same path and only adds the resource's name to JSON errors.
 */
#include "game/scene/menu-from-json.hpp"

#include <nlohmann/json.hpp>

#include "engine/locale.hpp"
#include "engine/resources.hpp"
#include "game/menu/item/text-item.hpp"
#include "game/scene/scene-locale.hpp"
#include "game/util/scene-mgr.hpp"
#include "util/error.hpp"
#include "util/log.hpp"
#include "util/text.hpp"
#include "util/unicode.hpp"

namespace {

using Item_maker = Shared<Menu_item> (*)(cr<json> entry, cr<Menu_actions> actions);

// No suffix after the name, whatever the item type would show.
utf32 no_text() { return {}; }

// The title and description keys default to the prefix plus a suffix: the prefix "menu.play" alone
// gives "menu.play.title" and "menu.play.desc".
Shared<Menu_item> make_text_item(cr<json> entry, cr<Menu_actions> actions) {
  const Str prefix = entry.value("locale_prefix", Str());
  const utf32 name = get_locale_str(entry.value("title", prefix + ".title"));
  utf32 desc;
  // An entry without a prefix gets no description, even if it has a desc member. A key that yields
  // no text leaves the description empty.
  if (!prefix.empty())
    desc = get_locale_str_with_check(entry.value("desc", prefix + ".desc")).value_or(U"");

  // The function is copied out of the table, so the item keeps no reference to the table.
  std::function<void()> action;
  const Str action_name = entry.value("action", Str());
  if (const auto found = actions.find(action_name); found != actions.end())
    action = found->second;
  else
    ryx::log_error() << "не удалось привязать действие " << in_quotes(action_name) << " для кнопки "
                     << in_quotes(utf32_to_8(name));
  return std::make_shared<Menu_text_item>(name, action, no_text, desc);
}

Shared<Menu_item> make_locale_select_item(cr<json>, cr<Menu_actions>) {
  return std::make_shared<Menu_text_item>(
      language_title, [] { ryx::scene_mgr.add(std::make_shared<Scene_locale_select>()); });
}

Shared<Menu_item> make_back_item(cr<json>, cr<Menu_actions>) {
  return std::make_shared<Menu_text_item>(get_locale_str("common.back"),
                                          [] { ryx::scene_mgr.leave(); });
}

// The same as back but for its text.
Shared<Menu_item> make_exit_item(cr<json>, cr<Menu_actions>) {
  return std::make_shared<Menu_text_item>(get_locale_str("common.exit"),
                                          [] { ryx::scene_mgr.leave(); });
}

// The table is built on the first call and holds plain function pointers, so a maker has no state
// and gets what it needs as arguments.
Item_maker item_maker(cr<Str> type) {
  static const std::unordered_map<Str, Item_maker> makers{
      {"text_item", make_text_item},
      {"locale_select", make_locale_select_item},
      {"back_item", make_back_item},
      {"exit_item", make_exit_item},
  };
  const auto found = makers.find(type);
  if (found == makers.end())
    throw ryx::Error("неизвестный тип элемента меню: " + in_quotes(type));
  return found->second;
}

} // namespace

Json_menu menu_from_json(cr<json> root, cr<Menu_actions> actions) {
  Json_menu menu;
  if (const Str title = root.value("title", Str()); !title.empty())
    menu.title = get_locale_str(title);
  const auto items = root.find("items");
  if (items == root.end())
    return menu;
  // A missing items member has already returned a menu with just its title; one that is not an
  // array throws here.
  for (cr<json> entry : items->get_ref<cr<json::array_t>>()) {
    const Str type = entry.value("type", Str("text_item"));
    menu.items.push_back(item_maker(type)(entry, actions));
  }
  return menu;
}

Json_menu load_json_menu(cr<Str> resource, cr<Menu_actions> actions) {
  const json root = load_json_from_res(resource);
  try {
    return menu_from_json(root, actions);
  } catch (const json::exception& error) {
    throw ryx::Error(in_quotes(resource) + ": " + error.what());
  }
}
