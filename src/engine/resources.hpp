// Reading assets by resource name, such as "graphic/images/palettes/default.png":
// from the resource archive when it has them, else from the resource folder on the disk.
#pragma once

#include "util/file/archive.hpp"
#include "util/file/json-file.hpp"

namespace ryx {
inline Unique<Archive> archive; // null while resources come from the disk
}

// (Re)opens the archive. A failure is logged and leaves the game on the disk folder.
void init_archive();

// Throws ryx::Error when neither source has the resource.
File load_res(cr<Str> name);

// The resource's size in bytes, from the same source that load_res would read, without reading
// it. Throws ryx::Error when neither source has the resource.
std::uint64_t res_size(cr<Str> name);

// The archive's names, or the disk folder's when there is no archive.
Strs get_all_res_names(bool with_folders);

// Throws ryx::Error when the resource is missing or is not JSON.
json load_json_from_res(cr<Str> name);
