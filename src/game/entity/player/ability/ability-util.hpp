// The abilities by id and name, and making one by id.
#pragma once

#include <array>

#include "game/entity/player/ability/ability.hpp"

struct Ability_name {
  int id;
  Cstr name;
};

// Searched in this order: 2 "invisiblity", 3 "powershoot", 1 "dummy".
extern const std::array<Ability_name, 3> g_ability_names;

// ryx::Error for a name (an id) the table lacks.
int get_ability_id(cr<Str> name);
Str get_ability_name(int id);

// Only id 1 (the dummy) can be made; ryx::Error for the others.
Unique<Ability> make_ability(int id);
