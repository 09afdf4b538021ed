// Writing files to the disk. Every failure is a ryx::Error.
#pragma once

#include <fstream>

#include "util/types.hpp"

class File_writer : Non_copyable {
public:
  // Creates or truncates the file.
  explicit File_writer(cr<Str> name);

  void write(const void* data, std::uint64_t count);

private:
  std::ofstream _stream;
};

// Gives the file new content all at once: after a failure or a crash it still has the old one.
void replace_file(cr<Str> name, const void* data, std::uint64_t count);
