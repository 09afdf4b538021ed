// Writing zip archives; the game itself only reads them.
#pragma once

#include "util/file/file.hpp"

// Stores the files under their paths, in order; a path ending in "/" becomes a folder entry.
// The same files always give the same archive. Throws ryx::Error.
void write_zip(cr<Str> path, cr<std::vector<File>> files);
