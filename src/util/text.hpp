// Small helpers on UTF-8 strings.
#pragma once

#include <algorithm>

#include "util/types.hpp"

// Lower-cases ASCII letters; every other byte stays.
Str str_tolower(Str text);
// Upper-cases ASCII letters; every other byte stays.
Str str_toupper(Str text);

// Removes every occurrence of the pattern, also those that a removal brings together.
void delete_all(Str& text, cr<Str> pattern);

// The text between double quotes, nothing escaped.
Str in_quotes(cr<Str> text);

// The pieces between separators, for UTF-8 and utf32 texts alike; empty pieces are dropped.
template <class Text>
std::vector<Text> split_nonempty(const Text& text, typename Text::value_type separator) {
  std::vector<Text> pieces;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find(separator, start), text.size());
    if (end > start)
      pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}
