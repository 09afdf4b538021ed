#include "util/file/file-writer.hpp"

#include <filesystem>
#include <random>

#include "port/os/file-sync.hpp"
#include "util/cleanup-guard.hpp"
#include "util/error.hpp"
#include "util/file/path.hpp"
#include "util/text.hpp"

File_writer::File_writer(cr<Str> name) {
  if (name.empty())
    throw ryx::Error("file name is empty");
  _stream.open(with_forward_slashes(name), std::ios::binary | std::ios::trunc);
  if (!_stream)
    throw ryx::Error("error while opening file " + in_quotes(name));
}

void File_writer::write(const void* data, std::uint64_t count) {
  if (count == 0)
    return;
  if (!_stream)
    throw ryx::Error("bad file for writing data");
  if (!data)
    throw ryx::Error("input data (dst) is null");
  // Flushed now, so a full disk is reported here and not lost in the destructor.
  if (!_stream.write(static_cast<Cstr>(data), static_cast<std::streamsize>(count)).flush())
    throw ryx::Error("bad file for writing data");
}

void replace_file(cr<Str> name, const void* data, std::uint64_t count) {
  std::error_code error;
  // Resolved first, so a symbolic link stays one.
  const Str target = std::filesystem::weakly_canonical(with_forward_slashes(name), error);
  if (error)
    throw ryx::Error("error while opening file " + in_quotes(name));

  // A second instance of the game may be saving the same file.
  const Str draft = target + '.' + std::to_string(std::random_device{}()) + ".tmp";
  const Cleanup_guard drop_draft({}, [&] { std::filesystem::remove(draft, error); });
  File_writer(draft).write(data, count);
  if (!os::sync_file(draft))
    throw ryx::Error("bad file for writing data");
  std::filesystem::rename(draft, target, error);
  if (error)
    throw ryx::Error("error while opening file " + in_quotes(name));
}
