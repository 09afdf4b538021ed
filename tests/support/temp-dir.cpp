/*
 * Creates a numbered folder under the system's temporary directory and removes it, contents
 * included, at destruction; entries are addressed by appending names to the root's trailing slash.
 */
#include "support/temp-dir.hpp"

#include <unistd.h>

#include <filesystem>
#include <random>

#include "devkit/tool.hpp"
#include "util/file/file-reader.hpp"

Temp_dir::Temp_dir()
    : _root(std::filesystem::temp_directory_path() /
            ("ryx-test-" + std::to_string(std::random_device{}()) + '/')),
      _owner(getpid()) {
  std::filesystem::create_directory(_root);
}

Temp_dir::~Temp_dir() {
  if (getpid() != _owner)
    return;
  // Filesystem errors land here instead of leaving the destructor as exceptions.
  std::error_code ignored;
  std::filesystem::remove_all(_root, ignored);
}

Str Temp_dir::write(cr<Str> name, cr<Str> text) const {
  write_text(path(name), text);
  return path(name);
}

Str Temp_dir::read(cr<Str> name) const {
  const Bytes bytes = mem_from_file(path(name));
  return {bytes.begin(), bytes.end()};
}
