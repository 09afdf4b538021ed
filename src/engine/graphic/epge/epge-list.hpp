// The effects applied to every frame, in order, and how the configuration stores them.
#pragma once

#include "engine/graphic/epge/epge.hpp"
#include "util/file/json-file.hpp"

// Each effect is one more pass over every frame.
inline constexpr std::size_t max_epge_count = 32;
inline std::vector<Unique<epge::Base>> epge_list; // at most max_epge_count effects

// Rebuilds the list from the configuration's graphic.epge node. Entries that cannot be used
// (unknown ids, wrong types, more parameters than the effect has) are skipped with a log line, and
// so are the effects past max_epge_count.
void load_epges(cr<json> node);

// Writes the list into the node in the form load_epges reads. Other keys of the node stay.
void save_epges(json& node);
