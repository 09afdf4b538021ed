/*
 * Reads a zip archive from a byte buffer through libzip and finds entries by a map of normalized
 * lower-case names, built once at opening. A name leads to an index, the index to a Zip_entry
 * filled from the archive's directory, and that entry to its inflated bytes. Failures come back as
 * codes, which check_zip_error turns into exceptions.
 */
#include "util/file/zip-reader.hpp"

#include <zip.h>

#include <array>

#include "util/error.hpp"
#include "util/file/path.hpp"
#include "util/text.hpp"

void check_zip_error(int code, cr<Str> context) {
  // The text of code -1 comes first.
  static constexpr std::array texts{
      "not initialized",
      "invalid entry name",
      "entry not found",
      "invalid zip mode",
      "invalid compression level",
      "no zip 64 support",
      "memset error",
      "cannot write data to entry",
      "cannot initialize tdefl compressor",
      "invalid index",
      "header not found",
      "cannot flush tdefl buffer",
      "cannot write entry header",
      "cannot create entry header",
      "cannot write to central dir",
      "cannot open file",
      "invalid entry type",
      "extracting data using no memory allocation",
      "file not found",
      "no permission",
      "out of memory",
      "invalid zip archive name",
      "make dir error",
      "symlink error",
      "close archive error",
      "capacity size too small",
      "fseek error",
      "fread error",
      "fwrite error",
  };
  if (code >= 0)
    return;
  // Code -1 gives 0 and -3 gives 2, "entry not found". Adding one before the sign changes keeps
  // even the smallest int from overflowing. A code past the table gets an empty text.
  const std::size_t index = -(code + 1);
  throw ryx::Error(context + ": " + (index < texts.size() ? texts[index] : ""));
}

namespace {

// Changes only A to Z, whatever the locale; bytes of other letters stay as they are.
Str ascii_lower(Str text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z')
      c = char(c - 'A' + 'a');
  return text;
}

} // namespace

Str normal_entry_name(Str name) {
  name = with_forward_slashes(std::move(name));
  // The search resumes at the same place after one slash is erased, so longer runs shrink too:
  // "a///b" becomes "a//b", then "a/b".
  for (auto at = name.find("//"); at != Str::npos; at = name.find("//", at))
    name.erase(at, 1);
  delete_all(name, "./");
  return name;
}

Zip_reader::Zip_reader(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) // libzip would take no bytes for an empty archive
    return;
  // The 0 tells libzip not to free the buffer, which stays with the caller.
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
  if (!source)
    return;
  _zip = zip_open_from_source(source, ZIP_RDONLY, nullptr);
  if (!_zip) {
    // An opened archive owns its source; after a failed opening it still has to be freed here.
    zip_source_free(source);
    return;
  }
  // Walks backwards so that lower indexes overwrite higher ones: with "A.png" at 2 and "a.png" at
  // 5, the key "a.png" ends up at 2. The test comes before the decrement, so the unsigned index
  // ends the loop at zero.
  for (std::uint64_t index = entry_count(); index-- > 0;) // the first of equal names wins
    if (const char* name = zip_get_name(_zip, index, 0))
      _index_by_name[ascii_lower(normal_entry_name(name))] = index;
}

Zip_reader::~Zip_reader() {
  // Discarding closes the archive without writing anything back.
  if (_zip)
    zip_discard(_zip);
}

std::uint64_t Zip_reader::entry_count() const { return zip_get_num_entries(_zip, 0); }

Zip_code Zip_reader::zip_entry_open(cr<Str> name, Zip_entry& entry) const {
  if (name.empty())
    return zip_invalid_entry_name;
  const auto found = _index_by_name.find(ascii_lower(normal_entry_name(name)));
  return found == _index_by_name.end() ? zip_entry_not_found
                                       : zip_entry_openbyindex(found->second, entry);
}

Zip_code Zip_reader::zip_entry_openbyindex(std::uint64_t index, Zip_entry& entry) const {
  zip_stat_t stat;
  // On failure the caller's entry is left untouched.
  if (zip_stat_index(_zip, index, 0, &stat) != 0)
    return zip_invalid_index;
  entry = {index, stat.size, stat.comp_size, stat.comp_method, with_forward_slashes(stat.name)};
  return zip_ok;
}

Zip_code Zip_reader::zip_entry_noallocread(cr<Zip_entry> entry, std::span<std::uint8_t> dst) const {
  zip_file_t* file = zip_fopen_index(_zip, entry.index, 0);
  if (!file)
    return zip_extraction_failed;
  // libzip checks the CRC only when a read reaches the end.
  std::uint8_t beyond;
  // The first read must fill dst exactly and the second must find the end. Too few bytes, a byte
  // too many or a wrong CRC, which makes the read return -1, all count as a failed extraction.
  const bool complete = zip_fread(file, dst.data(), dst.size()) == std::ssize(dst) &&
                        zip_fread(file, &beyond, 1) == 0;
  zip_fclose(file);
  return complete ? zip_ok : zip_extraction_failed;
}
