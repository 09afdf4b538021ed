/*
 * Decides whether a path may be written by resolving it and comparing it with a list of the game's
 * own files, built anew for each check. The two public checks differ only in whether the log is on
 * that list. Script_in_use feeds the list: each object keeps its resolved path in a shared vector
 * for as long as it lives. A refusal is an exception, so a writer has to check before it opens the
 * file.
 */
#include "game/util/own-files.hpp"

#include <algorithm>
#include <filesystem>

#include "engine/paths.hpp"
#include "engine/resources.hpp"
#include "game/util/cmd/cmd-script.hpp"
#include "game/util/game-settings.hpp"
#include "port/os/executable.hpp"
#include "util/error.hpp"
#include "util/file/path.hpp"
#include "util/text.hpp"

namespace {

namespace fs = std::filesystem;

struct Own_file {
  fs::path real_path;
  Cstr what;
  bool is_folder; // everything below it is the game's too
};

// Never destroyed: the tasks that mark scripts may outlive it at exit.
Strs& scripts_in_use() {
  static Strs* const paths = new Strs;
  return *paths;
}

// Absolute, with links, "." and ".." resolved as far as the path exists and the rest normalised;
// empty when the system cannot tell.
fs::path real_path(cr<Str> path) {
  std::error_code error;
  fs::path real = fs::weakly_canonical(fs::absolute(with_forward_slashes(path), error), error);
  if (error)
    return {};
  // A trailing slash leaves an empty last component that would spoil the comparison in lies_in, so
  // "/game/config/" becomes "/game/config".
  return real.has_filename() ? real : real.parent_path();
}

std::vector<Own_file> own_files(bool with_log) {
  std::vector<Own_file> files{
      {real_path(launch_dir + ryx::path::resources), "resource archive", false},
      {real_path(launch_dir + ryx::path::os_resources_dir), "resource folder", true},
      {real_path(launch_dir + ryx::path::config_dir), "configuration folder", true},
      {real_path(os::executable_file), "executable", false},
  };
  if (ryx::archive)
    files.push_back({real_path(ryx::archive->path()), "resource archive", false});
  if (with_log)
    files.push_back({real_path(launch_dir + ryx::path::log_file), "log", false});
  if (!ryx::start_script.empty())
    for (cr<Str> place : script_locations(ryx::start_script))
      files.push_back({real_path(place), "start script", false});
  // These paths were resolved when Script_in_use was constructed.
  for (cr<Str> script : scripts_in_use())
    files.push_back({script, "running script", false});
  return files;
}

// Compares whole components, not characters: "/game/config2/a" does not lie in "/game/config",
// while the folder does lie in itself.
bool lies_in(cr<fs::path> path, cr<fs::path> folder) {
  return std::mismatch(folder.begin(), folder.end(), path.begin(), path.end()).first ==
         folder.end();
}

// A hard link is the same file under another name.
bool same_file(cr<fs::path> a, cr<fs::path> b) {
  // equivalent() fails for a file that does not exist yet; the error is dropped, and then only
  // equal paths match.
  std::error_code not_both_there;
  return a == b || fs::equivalent(a, b, not_both_there);
}

void check(cr<Str> path, bool with_log) {
  const fs::path real = real_path(path);
  if (real.empty())
    throw ryx::Error("cannot write " + in_quotes(path) + ": where it lies cannot be found");
  for (cr<Own_file> own : own_files(with_log)) {
    // An empty folder path would count as the beginning of every path and refuse all writes.
    if (own.real_path.empty())
      continue;
    if (own.is_folder && lies_in(real, own.real_path))
      throw ryx::Error("cannot write " + in_quotes(path) + ": it lies in the game's " + own.what +
                       " " + in_quotes(own.real_path));
    if (!own.is_folder && same_file(real, own.real_path))
      throw ryx::Error("cannot write " + in_quotes(path) + ": it is the game's " + own.what + " " +
                       in_quotes(own.real_path));
  }
}

} // namespace

void check_writable(cr<Str> path) { check(path, true); }

void check_log_file(cr<Str> path) { check(path, false); }

Script_in_use::Script_in_use(cr<Str> path) : _real_path(real_path(path)) {
  scripts_in_use().push_back(_real_path);
}

Script_in_use::~Script_in_use() {
  Strs& paths = scripts_in_use();
  // Removes a single entry, so a script held by two objects stays protected until the second is
  // gone.
  paths.erase(std::ranges::find(paths, _real_path));
}
