// The game's own files (its archive, resource folder, configuration folder, executable, log,
// start script and the scripts it runs) and the check that every writer of a file goes through.
#pragma once

#include "util/types.hpp"

// Throws ryx::Error naming the path when writing there would change one of the game's own files
// or put a file into one of its folders. Paths are compared once ".", ".." and links are
// resolved, also for a file that does not exist yet.
void check_writable(cr<Str> path);

// The same for the log, which may reopen its own file.
void check_log_file(cr<Str> path);

// A script being read: no writer may touch it while this lives.
class Script_in_use : Non_copyable {
public:
  explicit Script_in_use(cr<Str> path);
  ~Script_in_use();

private:
  Str _real_path;
};
