// Entry-by-entry access to a zip archive in memory: a thin layer over libzip.
// Operations return 0 or a negative Zip_code.
#pragma once

#include <span>
#include <unordered_map>

#include "util/types.hpp"

struct zip;

enum Zip_code : int {
  zip_ok = 0,
  zip_invalid_entry_name = -2,
  zip_entry_not_found = -3,
  zip_invalid_index = -10,
  zip_extraction_failed = -18,
};

// Throws ryx::Error "<context>: <text of the code>" for a negative code.
void check_zip_error(int code, cr<Str> context);

// "/" for "\\", no doubled "/" and no "./": the form in which entry names are compared.
Str normal_entry_name(Str name);

struct Zip_entry {
  std::uint64_t index = 0;
  std::uint64_t size = 0;            // uncompressed, as the archive declares it
  std::uint64_t compressed_size = 0; // the bytes that the archive really holds for it
  std::uint16_t method = 0;          // ZIP_CM_STORE, ZIP_CM_DEFLATE, ...
  Str name;                          // with "/" separators
};

class Zip_reader : Non_copyable {
public:
  // The bytes are read in place and must outlive the reader.
  explicit Zip_reader(std::span<const std::uint8_t> bytes);
  ~Zip_reader();

  // False when the bytes are not a zip archive; nothing else may be called then.
  bool is_open() const { return _zip != nullptr; }
  std::uint64_t entry_count() const;

  // Names match in their normal form and without regard to ASCII case; of entries that match
  // alike, the first in the archive wins.
  Zip_code zip_entry_open(cr<Str> name, Zip_entry& entry) const;
  Zip_code zip_entry_openbyindex(std::uint64_t index, Zip_entry& entry) const;

  // Inflates the entry into `dst`, which has the entry's size, and checks its CRC.
  Zip_code zip_entry_noallocread(cr<Zip_entry> entry, std::span<std::uint8_t> dst) const;

private:
  zip* _zip = nullptr;
  std::unordered_map<Str, std::uint64_t> _index_by_name; // normal, lower-case names
};
