/*
 * Builds an archive by queueing its entries in libzip and writing them all on closing.
 */
#include "devkit/zip-writer.hpp"

#include <zip.h>

#include <ctime>

#include "util/error.hpp"
#include "util/text.hpp"

namespace {

bool add_entry(zip_t* zip, cr<File> file) {
  // A constant time keeps the clock out of the archive.
  constexpr std::time_t fixed_time = 1'000'000'000;
  constexpr int deflate_level = 6; // the default of 9 takes far longer on the colour tables

  // The data is not copied, so the files must live until zip_close has read them.
  zip_source_t* source = zip_source_buffer(zip, file.data.data(), file.data.size(), 0);
  const zip_int64_t index = zip_file_add(zip, file.path().c_str(), source, ZIP_FL_ENC_UTF_8);
  if (index < 0) {
    // The archive takes over the source only when the adding succeeds.
    zip_source_free(source);
    return false;
  }
  return zip_file_set_mtime(zip, index, fixed_time, 0) == 0 &&
         zip_set_file_compression(zip, index, ZIP_CM_DEFLATE, deflate_level) == 0;
}

} // namespace

void write_zip(cr<Str> path, cr<std::vector<File>> files) {
  std::unique_ptr<zip_t, void (*)(zip_t*)> zip(
      zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr), zip_discard);
  if (!zip)
    throw ryx::Error("cannot create " + in_quotes(path));
  for (cr<File> file : files)
    if (!add_entry(zip.get(), file))
      throw ryx::Error("cannot add " + in_quotes(file.path()) + ": " + zip_strerror(zip.get()));
  // A failed close leaves the archive open, and the unique_ptr then discards it.
  if (zip_close(zip.get()) != 0)
    throw ryx::Error("cannot write " + in_quotes(path) + ": " + zip_strerror(zip.get()));
  zip.release(); // closing freed it
}
