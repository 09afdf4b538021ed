// The texts shown to the player, looked up by dotted lower-case keys such as "common.error".
// A locale file nests objects of strings: {"common": {"error": "..."}} gives "common.error".
#pragma once

#include <optional>
#include <utility>

#include "util/file/json-file.hpp"
#include "util/resource.hpp"
#include "util/store.hpp"

// One translated text; its path is its key.
struct Locale : Resource {
  utf32 text;
};

namespace ryx {

inline const Str default_locale_path = "locales/RU (Tolvik).json";

// The setting game.locale: the file named by the last load, even when the default was read.
inline Str locale_file = default_locale_path;

// Null until a locale is loaded. Each load puts a new store in place.
inline Shared<Store<Locale>> store_locale;

} // namespace ryx

// While set, missing keys are not reported.
inline bool mute_locale_errors = false;

// Loads a locale file from the resources; an unreadable one is replaced by the default file.
// An empty name takes path.locale of ryx::config, else the default.
// Throws ryx::Error when the file is no locale, and the configuration's JSON type errors.
void load_locale(cr<Str> name);

// Replaces the store with the texts of a parsed locale file; "info" at the top is skipped.
// Any value but a string or an object throws ryx::Error and leaves the new store empty.
void load_locales_to_store(cr<json> document);

// Appends the texts of the node with their lower-cased keys, each beginning with `key`.
using Locale_texts = std::vector<std::pair<Str, utf32>>;
void flatten_json_utf32(Locale_texts& texts, cr<Str> key, cr<json> node);

// A missing key logs errors and gives "_ERR_(key)".
utf32 get_locale_str(cr<Str> key);

// For callers with a fallback of their own.
std::optional<utf32> get_locale_str_with_check(cr<Str> key);
