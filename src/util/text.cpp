/*
 * Plain byte-level string helpers; multi-byte UTF-8 characters survive because their bytes lie
 * above the ASCII letter ranges.
 */
#include "util/text.hpp"

Str str_tolower(Str text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z')
      c += 'a' - 'A';
  return text;
}

Str str_toupper(Str text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z')
      c -= 'a' - 'A';
  return text;
}

void delete_all(Str& text, cr<Str> pattern) {
  // An empty pattern is found at 0 every time, so the loop would never end.
  if (pattern.empty())
    return;
  // Each search restarts at the front: cutting "ab" from "aabb" joins a new "ab".
  for (auto at = text.find(pattern); at != Str::npos; at = text.find(pattern))
    text.erase(at, pattern.size());
}

Str in_quotes(cr<Str> text) { return '"' + text + '"'; }
