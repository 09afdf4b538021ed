// The texts shown to the player, looked up by dotted lower-case keys such as "common.error".
#pragma once

#include <optional>

#include "util/file/json-file.hpp"
#include "util/resource.hpp"
#include "util/store.hpp"

// One translated text; its path is its key.
struct Locale : Resource {
  utf32 text;
};

namespace ryx {
inline Shared<Store<Locale>> store_locale; // null until a locale is loaded
}

// While set, missing keys are not reported.
inline bool mute_locale_errors = false;

// Replaces the store with the strings of a document of nested objects; "info" at the top is
// skipped. Any other kind of value throws ryx::Error, and the old store stays.
void load_locales_to_store(cr<json> document);

// A missing key logs an error and gives "_ERR_(key)".
utf32 get_locale_str(cr<Str> key);

// For callers with a fallback of their own.
std::optional<utf32> get_locale_str_with_check(cr<Str> key);
