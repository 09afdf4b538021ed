// The effects applied to every frame, in order, and how the configuration stores them.
#pragma once

#include "engine/graphic/epge/epge.hpp"
#include "util/file/json-file.hpp"

inline std::vector<Unique<epge::Base>> epge_list;

// Rebuilds the list from the configuration's graphic.epge node. Entries that cannot be used
// (unknown ids, wrong types, more parameters than the effect has) are skipped with a log line.
void load_epges(cr<json> node);

// Writes the list into the node in the form load_epges reads. Other keys of the node stay.
void save_epges(json& node);
