// The files that once broke a loader, kept under tests/fixtures/bad-inputs/ with a table of what
// each did: reading them by name and listing a folder of them.
#pragma once

#include "util/types.hpp"

// "config/hang-epge-count.json" -> the path of the copy in the source tree.
Str bad_input_path(cr<Str> name);
Bytes bad_input(cr<Str> name);
Str bad_input_text(cr<Str> name);

// The names ("folder/file") of every file in the folder, sorted.
Strs bad_inputs_in(cr<Str> folder);
