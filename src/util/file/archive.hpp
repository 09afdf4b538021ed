// A read-only zip archive held whole in memory. Every failure is a ryx::Error.
// One thread at a time uses an archive.
#pragma once

#include "util/file/file.hpp"
#include "util/file/zip-reader.hpp"

// No entry is read that declares more bytes than this.
inline constexpr std::uint64_t max_archive_entry_size = std::uint64_t{1} << 30;

class Archive : public Resource {
public:
  explicit Archive(cr<Str> path);
  explicit Archive(File&& file);

  // Case, doubled separators and "./" in the name do not matter.
  // An entry without bytes gives a warning and a File without a path. An entry whose declared
  // size is beyond the limit or beyond what its compressed bytes can give throws.
  File get_file(Str name) const;

  // The size that get_file would read, without reading it; throws as get_file does.
  std::uint64_t file_size(Str name) const;

  // In the archive's own order.
  Strs get_all_names(bool with_folders) const;

private:
  Zip_entry checked_entry(cr<Str> name) const;

  Bytes _bytes;
  Zip_reader _reader{_bytes};
};
