/*
 * Serves assets from the archive in ryx::archive and turns to the disk folder when that fails.
 * init_archive decides whether there is an archive at all; until it has run, the pointer is null
 * and reads go to the disk. load_res and res_size try the sources in the same order for each name,
 * while get_all_res_names lists just one of them. Disk names pass through path_in_folder before
 * they are joined to the folder.
 */
#include "engine/resources.hpp"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/paths.hpp"
#include "util/error.hpp"
#include "util/file/file-reader.hpp"
#include "util/file/path.hpp"
#include "util/log.hpp"
#include "util/text.hpp"

namespace {

// Built anew on each call because launch_dir and os_resources_dir can change at run time.
Str disk_folder() { return with_forward_slashes(launch_dir + ryx::path::os_resources_dir); }

File load_from_archive(cr<Str> name) {
  // Throwing here makes a null archive look like a failed read, so load_res needs no separate case
  // for it.
  if (!ryx::archive)
    throw ryx::Error("ryx::archive не инициализирован");
  return ryx::archive->get_file(name);
}

// Names come from data files, which must not reach the rest of the disk.
Str path_in_folder(cr<Str> name) {
  if (leads_outside(name))
    throw ryx::Error("resource name " + in_quotes(name) + " leads outside the resource folder");
  // Normalised as text, without asking the disk: "a/../b.png" becomes "b.png".
  return std::filesystem::path(with_forward_slashes(name)).lexically_normal();
}

// Follows the disk's error: the archive lacks the resource too.
Str not_in_archive_either(cr<Str> name) {
  return (ryx::archive ? " (and the resource archive has no readable "
                       : " (and no resource archive is open for ") +
         in_quotes(name) + ")";
}

File load_from_disk(cr<Str> name) {
  const Str path = disk_folder() + path_in_folder(name);
  try {
    return {mem_from_file(path), path};
  } catch (const ryx::Error& error) {
    // Only the disk's error reaches the caller, since load_res has logged the archive's and gone
    // on; the suffix tells that both sources failed.
    throw ryx::Error(error.message() + not_in_archive_either(name));
  }
}

} // namespace

void init_archive() {
  try {
    ryx::archive = std::make_unique<Archive>(launch_dir + ryx::path::resources);
    ryx::log_info() << "ресурсы будут грузиться из архива " << in_quotes(ryx::archive->path());
    return;
  } catch (const ryx::Error& error) {
    ryx::log_error() << "ошибка при чтении архива игры: " << error.what();
  } catch (...) {
    ryx::log_error() << "неизвестная ошибка при чтении архива игры";
  }
  // When the Archive constructor throws, the assignment never happens and an archive from an
  // earlier call would still be in place. The reset makes null mean "use the disk" after a
  // reopening too.
  ryx::archive.reset();
  ryx::log_info() << "ресурсы будут грузиться с диска из папки "
                  << in_quotes(ryx::path::os_resources_dir);
}

File load_res(cr<Str> name) {
  try {
    return load_from_archive(name);
  } catch (const ryx::Error& error) {
    ryx::log_debug() << "Ошибка при загрузке ресурса " << in_quotes(name)
                     << " из архива: " << error.what();
  } catch (...) {
    ryx::log_error() << "не удалось загрузить ресурс " << in_quotes(name) << " из архива";
  }
  // Reached after any archive failure, be it no archive, a missing name or an unreadable entry. An
  // exception from here is final.
  return load_from_disk(name);
}

std::uint64_t res_size(cr<Str> name) {
  if (ryx::archive) {
    try {
      return ryx::archive->file_size(name);
    } catch (const ryx::Error& error) {
      ryx::log_debug() << "Ошибка при загрузке ресурса " << in_quotes(name)
                       << " из архива: " << error.what();
    }
  }
  const Str path = disk_folder() + path_in_folder(name);
  std::error_code error;
  // The error_code overload reports failure without throwing std::filesystem::filesystem_error, so
  // callers get ryx::Error as they do from load_res.
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error)
    throw ryx::Error("cannot read the size of " + in_quotes(path) + ": " + error.message() +
                     not_in_archive_either(name));
  return size;
}

Strs get_all_res_names(bool with_folders) {
  if (ryx::archive)
    return ryx::archive->get_all_names(with_folders);

  ryx::log_warning() << "не удалось получить все имена ресурсов из архива.\n"
                        "Попытка получить их из ОС...";
  const Str folder = disk_folder();
  Strs names;
  if (!std::filesystem::is_directory(folder))
    return names; // nothing to list without the folder either
  for (cr<Str> path : files_in_dir(folder))
    if (with_folders || !std::filesystem::is_directory(path))
      names.push_back(path.substr(folder.size()));
  return names;
}

json load_json_from_res(cr<Str> name) {
  return parse_json(load_res(name).text(), "resource " + in_quotes(name));
}
