// JSON documents on the disk and in memory, parsed strictly: no comments, nothing after the value.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "util/types.hpp"

using json = nlohmann::json;

// Arrays and objects may hold each other this many levels deep.
inline constexpr int max_json_depth = 256;

// `source` names the text in the ryx::Error that a parse error becomes.
// Any failure of the JSON library, a number too large for a double among them, throws ryx::Error.
json parse_json(std::string_view text, cr<Str> source);

// A failed load throws ryx::Error and leaves both `dst` and the file as they were.
void load(json& dst, cr<Str> path, bool create_if_missing);

// Writes with an indent of two; a failed save throws and leaves the old file intact.
void save(cr<json> src, cr<Str> path);
