// What the console's entity commands share: the entity manager or the error of its absence, uid
// words, random points of the canvas, counts by flag and the table of named status flags.
#pragma once

#include <functional>

#include "game/entity/entity-mgr.hpp"

namespace ryx {
// The uid of the entity made by the last successful spawn; the word "u" stands for it.
inline std::uint16_t last_spawned_uid = 0;
} // namespace ryx

// ryx::entity_mgr; a ryx::Error while there is none (before the first game scene and after it).
Entity_mgr& console_entity_mgr();

// "u" in any case gives ryx::last_spawned_uid; otherwise the number the word starts with, 0 for
// none.
std::uint16_t str_to_uid(cr<Str> word);

// A uniform point of the canvas; 0 along a side without length.
Vec get_rand_pos_on_screen();

// How many entities of the manager's list have the flag set.
std::size_t count_entities_with(const Entity_mgr& manager, Entity_flag flag);

// A status flag the console can show and change by name.
struct Entity_flag_entry {
  Str name;
  std::function<void(Entity_status&, bool)> set; // leaves the other bits alone
  std::function<bool(Entity_status)> get;
};

// The named flags in the console's order, which is not the bit order.
extern const std::vector<Entity_flag_entry> g_entity_flags;
