// The modes of view-entities; each takes the arguments after the mode's name.
#pragma once

#include "util/types.hpp"

namespace view_entities {

void flags(cr<Strs> args);
void steps(cr<Strs> args);
void sheet(cr<Strs> args);
void colliders(cr<Strs> args);
void optimizer(cr<Strs> args);
void explosion(cr<Strs> args);
void fight(cr<Strs> args);
void cosmic(cr<Strs> args);

// Opens the built assets and makes a game's entity manager with the game's entity types.
void start_game_world();

// Throws ryx::Error unless there are at least `count` arguments.
void need_args(cr<Strs> args, std::size_t count, Cstr usage);

} // namespace view_entities
