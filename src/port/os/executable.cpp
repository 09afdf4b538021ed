/*
 * Resolves the /proc link; joining an empty component leaves the trailing slash.
 */
#include "port/os/executable.hpp"

#include <filesystem>

namespace os {

std::string executable_dir() {
  std::error_code error;
  const auto file = std::filesystem::read_symlink(executable_file, error);
  return error ? "./" : (file.parent_path() / "").string();
}

} // namespace os
