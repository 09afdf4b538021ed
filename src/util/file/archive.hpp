// A read-only zip archive held whole in memory. Every failure is a ryx::Error.
// One thread at a time uses an archive.
#pragma once

#include "util/file/file.hpp"
#include "util/file/zip-reader.hpp"

class Archive : public Resource {
public:
  explicit Archive(cr<Str> path);
  explicit Archive(File&& file);

  // Case, doubled separators and "./" in the name do not matter.
  // An entry without bytes gives a warning and a File without a path.
  File get_file(Str name) const;

  // In the archive's own order.
  Strs get_all_names(bool with_folders) const;

private:
  Bytes _bytes;
  Zip_reader _reader{_bytes};
};
