// Reading files from the disk. Every failure is a ryx::Error.
#pragma once

#include <fstream>

#include "util/types.hpp"

class File_reader : Non_copyable {
public:
  explicit File_reader(cr<Str> name);

  // The length measured at opening.
  std::uint64_t size() const { return _size; }

  // The whole file from its start.
  Bytes read_all();

  // The next `count` bytes.
  void read(void* dst, std::uint64_t count);

  void close() { _stream.close(); }

private:
  std::ifstream _stream;
  std::uint64_t _size = 0;
  std::uint64_t _pos = 0;

  void check_stream() const;
};

Bytes mem_from_file(cr<Str> name);
