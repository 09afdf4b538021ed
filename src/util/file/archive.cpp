/*
 * Holds a zip archive in memory, loaded from a path or taken over from a File, and hands out its
 * entries as Files. Both constructors fill _bytes first; _reader is then built over them by its
 * default initializer, so the order of these two members in the class matters. Lookups by name go
 * through checked_entry, which tests the declared size before get_file allocates a buffer of that
 * size.
 */
#include "util/file/archive.hpp"

#include <zip.h>

#include <algorithm>

#include "util/error.hpp"
#include "util/file/file-reader.hpp"
#include "util/file/path.hpp"
#include "util/log.hpp"
#include "util/text.hpp"

namespace {

Bytes read_from_disk(cr<Str> path) {
  ryx::log_debug() << "Archive: load " << in_quotes(path);
  return mem_from_file(path);
}

// A damaged or hostile archive may declare any size: nothing is allocated for more than the
// entry's compressed bytes can give.
void check_declared_size(cr<Zip_entry> entry, cr<Str> name) {
  // Deflate gives at most 1032 bytes from one; the rest is room for its block headers.
  constexpr std::uint64_t deflate_ratio = 1032, deflate_slack = 1024;
  const auto refuse = [&](cr<Str> reason) {
    throw ryx::Error("Archive.get_file: " + in_quotes(name) + " declares " +
                     std::to_string(entry.size) + " bytes, " + reason);
  };
  if (entry.size > max_archive_entry_size)
    refuse("more than the limit of " + std::to_string(max_archive_entry_size));
  // A stored entry is not compressed, so its two sizes have to agree.
  if (entry.method == ZIP_CM_STORE && entry.size != entry.compressed_size)
    refuse("but stores " + std::to_string(entry.compressed_size));
  // The compressed size is capped before the multiplication, which therefore cannot overflow 64
  // bits. An entry of 100 compressed bytes may declare up to 100 * 1032 + 1024 = 104224 bytes.
  const std::uint64_t most_inflated =
      std::min(entry.compressed_size, max_archive_entry_size) * deflate_ratio + deflate_slack;
  if (entry.method == ZIP_CM_DEFLATE && entry.size > most_inflated)
    refuse("more than its " + std::to_string(entry.compressed_size) + " deflated bytes can give");
}

} // namespace

// The parameter hides the method of the same name, hence this->path(): the file is read by the
// path already put into the base, with its slashes turned.
Archive::Archive(cr<Str> path)
    : Resource(with_forward_slashes(path)), _bytes(read_from_disk(this->path())) {
  if (!_reader.is_open())
    throw ryx::Error("Archive.c-tor: zip error (" + this->path() + ")");
}

Archive::Archive(File&& file) : Resource(file.path()), _bytes(std::move(file.data)) {
  ryx::log_debug() << "Archive: load from memory " << in_quotes(path());
  if (!_reader.is_open())
    throw ryx::Error("Archive.move c-tor: zip error (" + path() + ")");
}

Zip_entry Archive::checked_entry(cr<Str> name) const {
  Zip_entry entry;
  check_zip_error(_reader.zip_entry_open(name, entry),
                  "Archive.get_file: zip_entry_open " + in_quotes(name));
  // An entry of size zero leads to no allocation, so it passes unchecked and the callers see the
  // zero.
  if (entry.size != 0)
    check_declared_size(entry, name);
  return entry;
}

std::uint64_t Archive::file_size(Str name) const {
  return checked_entry(normal_entry_name(std::move(name))).size;
}

File Archive::get_file(Str name) const {
  name = normal_entry_name(std::move(name));
  ryx::log_debug() << "Archive.get_file:" << in_quotes(name);

  const Zip_entry entry = checked_entry(name);
  if (entry.size == 0) {
    ryx::log_warning() << "Archive.get_file: file " << in_quotes(name) << " is empty";
    return {};
  }
  // The buffer's length tells the reader how many bytes to expect, so it must equal the declared
  // size. The File carries the normalized name, not the caller's spelling.
  File file(Bytes(entry.size), name);
  check_zip_error(_reader.zip_entry_noallocread(entry, file.data),
                  "Archive.get_file: zip_entry_noallocread");
  return file;
}

Strs Archive::get_all_names(bool with_folders) const {
  Strs names;
  for (std::uint64_t index = 0; index < _reader.entry_count(); ++index) {
    Zip_entry entry;
    check_zip_error(_reader.zip_entry_openbyindex(index, entry),
                    "Archive.get_all_names: zip_entry_openbyindex");
    // A folder is known by the slash at the end of its name; an entry without a name is left out
    // along with the folders.
    if (with_folders || !(entry.name.empty() || entry.name.ends_with('/')))
      names.push_back(std::move(entry.name));
  }
  return names;
}
