// Reading the numbers of entity descriptions: a number that its setting cannot hold counts as
// missing, with a warning naming the key; a value of another JSON type throws the library's
// type error.
#pragma once

#include "util/error.hpp"
#include "util/file/json-number.hpp"
#include "util/log.hpp"
#include "util/text.hpp"

template <class T>
T number_or(cr<json> node, Cstr key, T fallback) {
  if (!node.is_object())
    return node.value(key, fallback); // the library's error for what is no object
  const auto found = node.find(key);
  if (found == node.end())
    return fallback;
  if (const auto number = checked_number<T>(*found))
    return *number;
  ryx::log_warning() << in_quotes(key) << " = " << found->dump()
                     << " is out of range; the default is used";
  return fallback;
}

// A number the entry must have: a missing one reads as null and throws the library's type error
// ("type must be number, but is null"); one the setting cannot hold is a ryx::Error naming the key.
template <class T>
T required_number(cr<json> node, Cstr key) {
  const json value = node.value(key, json());
  if (const auto number = checked_number<T>(value))
    return *number;
  throw ryx::Error(in_quotes(key) + " = " + value.dump() + " is out of range");
}

// A text the entry must have ("type must be string, but is null" when missing).
inline Str required_text(cr<json> node, Cstr key) { return node.value(key, json()).get<Str>(); }
