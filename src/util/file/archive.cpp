#include "util/file/archive.hpp"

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

Str normalized(Str name) {
  name = with_forward_slashes(std::move(name));
  for (auto at = name.find("//"); at != Str::npos; at = name.find("//", at))
    name.erase(at, 1);
  delete_all(name, "./");
  return name;
}

} // namespace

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

File Archive::get_file(Str name) const {
  name = normalized(std::move(name));
  ryx::log_debug() << "Archive.get_file:" << in_quotes(name);

  Zip_entry entry;
  check_zip_error(_reader.zip_entry_open(name, entry),
                  "Archive.get_file: zip_entry_open " + in_quotes(name));
  if (entry.size == 0) {
    ryx::log_warning() << "Archive.get_file: file " << in_quotes(name) << " is empty";
    return {};
  }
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
    if (with_folders || !(entry.name.empty() || entry.name.ends_with('/')))
      names.push_back(std::move(entry.name));
  }
  return names;
}
