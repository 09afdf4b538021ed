// The loader types of the entities file: each "type" names the maker of one loader.
#pragma once

#include <span>

#include "game/entity/entity-loader.hpp"
#include "util/file/json-file.hpp"

struct Entity_loader_maker {
  Cstr type;
  Shared<Entity_loader> (*make)(cr<json> node);
};

// In the table's order.
std::span<const Entity_loader_maker> entity_loader_makers();

// The loader of the type, built from the entry. ryx::Error for a type the table lacks.
Shared<Entity_loader> make_entity_loader(cr<Str> type, cr<json> node);
