#include "util/file/path.hpp"

#include <algorithm>
#include <filesystem>

Str with_forward_slashes(Str path) {
  std::ranges::replace(path, '\\', '/');
  return path;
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
  std::filesystem::create_directory(with_forward_slashes(path));
}
