/*
 * Turns backslashes into slashes first, then leaves the work on paths to std::filesystem.
 */
#include "util/file/path.hpp"

#include <algorithm>
#include <filesystem>

Str with_forward_slashes(Str path) {
  std::ranges::replace(path, '\\', '/');
  return path;
}

bool leads_outside(cr<Str> name, int levels_up) {
  // "a/../../b" becomes "../b", which climbs one level: outside for levels_up 0, allowed for 1.
  const auto path = std::filesystem::path(with_forward_slashes(name)).lexically_normal();
  if (path.is_absolute())
    return true;
  // A normal path holds ".." only at its start.
  return std::ranges::count(path, std::filesystem::path("..")) > levels_up;
}

Str get_file_stem(cr<Str> path) { return std::filesystem::path(with_forward_slashes(path)).stem(); }

Strs files_in_dir(cr<Str> path) {
  Strs names;
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(with_forward_slashes(path)))
    names.push_back(entry.path());
  return names;
}

void make_dir_if_not_exists(cr<Str> path) {
  // A directory that already exists is no error here.
  std::filesystem::create_directory(with_forward_slashes(path));
}
