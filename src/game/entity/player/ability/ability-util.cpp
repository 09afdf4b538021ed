/*
 * Looks abilities up by name or id in one small table and makes them by id. Both lookups throw
 * when nothing matches, so callers need no check for a missing result.
 */
#include "game/entity/player/ability/ability-util.hpp"

#include <algorithm>

#include "game/entity/player/ability/ability-dummy.hpp"
#include "util/error.hpp"
#include "util/text.hpp"

// Names are matched exactly as spelt here.
const std::array<Ability_name, 3> g_ability_names{{
    {2, "invisiblity"},
    {3, "powershoot"},
    {Ability_dummy::dummy_id, "dummy"},
}};

int get_ability_id(cr<Str> name) {
  const auto found = std::ranges::find(g_ability_names, name, &Ability_name::name);
  if (found == g_ability_names.end())
    throw ryx::Error("не удалось найти id способности с именем " + in_quotes(name));
  return found->id;
}

Str get_ability_name(int id) {
  const auto found = std::ranges::find(g_ability_names, id, &Ability_name::id);
  if (found == g_ability_names.end())
    throw ryx::Error("не удалось найти имя способности с id = " + std::to_string(id));
  return found->name;
}

// Having a name does not make an ability available: id 2 is found by get_ability_name but throws
// here.
Unique<Ability> make_ability(int id) {
  if (id == Ability_dummy::dummy_id)
    return std::make_unique<Ability_dummy>();
  throw ryx::Error("незарегистрированный id способности (" + std::to_string(id) + ")");
}
