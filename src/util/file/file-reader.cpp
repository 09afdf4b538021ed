/*
 * Opens a file, measures it once and checks each read against that size before touching the
 * stream. read continues at _pos, which advances only after a complete read, while read_all goes
 * back to the start and leaves _pos at the end.
 */
#include "util/file/file-reader.hpp"

#include <fmt/core.h>

#include <filesystem>

#include "util/error.hpp"
#include "util/file/path.hpp"
#include "util/log.hpp"
#include "util/text.hpp"

File_reader::File_reader(cr<Str> name) {
  if (name.empty())
    throw ryx::Error("file name is empty");
  const std::filesystem::path path = with_forward_slashes(name);
  ryx::log_debug() << "opening file " << path << "...";

  std::error_code no_size; // also set for a directory, which would open fine
  _size = std::filesystem::file_size(path, no_size);
  if (!no_size)
    _stream.open(path, std::ios::binary);
  if (!_stream.is_open())
    throw ryx::Error("error while opening file " + in_quotes(name));
  ryx::log_debug() << "file size: " << _size << " bytes";
}

Bytes File_reader::read_all() {
  check_stream();
  _stream.seekg(0);
  _pos = 0;
  Bytes bytes(_size);
  // An empty vector may have a null data pointer, which read refuses.
  if (!bytes.empty())
    read(bytes.data(), bytes.size());
  return bytes;
}

void File_reader::read(void* dst, std::uint64_t count) {
  check_stream();
  if (!dst)
    throw ryx::Error("bad output data (dst is null)");
  // Compared with what is left instead of adding to _pos, so a huge count cannot wrap around. With
  // 10 bytes and _pos at 8, a count of 3 throws.
  if (count > _size - _pos)
    throw ryx::Error(fmt::format("попытка прочитать данных из файла больше, чем есть ({}/{})",
                                 _pos + count, _size));
  _stream.read(static_cast<char*>(dst), static_cast<std::streamsize>(count));
  check_stream(); // a short read fails the stream
  _pos += count;
}

void File_reader::check_stream() const {
  if (!_stream || !_stream.is_open())
    throw ryx::Error("bad file for reading data");
}

Bytes mem_from_file(cr<Str> name) { return File_reader(name).read_all(); }
