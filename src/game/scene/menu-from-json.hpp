// Menus described by a JSON resource: a title key and a list of entries, each a text item bound
// to a named action, the language choice, or a back or exit item that closes the scene.
#pragma once

#include <functional>
#include <unordered_map>

#include "game/menu/item/menu-item.hpp"
#include "util/file/json-file.hpp"

using Menu_actions = std::unordered_map<Str, std::function<void()>>;

struct Json_menu {
  utf32 title;
  std::vector<Shared<Menu_item>> items;
};

// Throws ryx::Error for an entry of an unknown type, and the JSON library's type errors for
// members of the wrong kind. An action name missing from the table is logged; that item does
// nothing.
Json_menu menu_from_json(cr<json> root, cr<Menu_actions> actions);

// The same from a resource; every failure is a ryx::Error, naming the resource for JSON errors.
Json_menu load_json_menu(cr<Str> resource, cr<Menu_actions> actions);
