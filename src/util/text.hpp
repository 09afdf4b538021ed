// Small helpers on UTF-8 strings.
#pragma once

#include "util/types.hpp"

// Lower-cases ASCII letters; every other byte stays.
Str str_tolower(Str text);

// Removes every occurrence of the pattern, also those that a removal brings together.
void delete_all(Str& text, cr<Str> pattern);

// The text between double quotes, nothing escaped.
Str in_quotes(cr<Str> text);
