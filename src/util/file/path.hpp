// File names and directories. Paths use "/"; a backslash in the input is taken for one.
#pragma once

#include "util/types.hpp"

Str with_forward_slashes(Str path);

// Whether a relative name, once "." and ".." are resolved, climbs more than `levels_up` folders
// above where it starts, or is absolute.
bool leads_outside(cr<Str> name, int levels_up = 0);

// The last component without its extension: "a/b.png" gives "b".
Str get_file_stem(cr<Str> path);

// Every entry below the directory, each folder followed by its contents; links are not followed.
// Throws std::filesystem::filesystem_error.
Strs files_in_dir(cr<Str> path);

// Creates one directory, not its parents. Throws std::filesystem::filesystem_error.
void make_dir_if_not_exists(cr<Str> path);
