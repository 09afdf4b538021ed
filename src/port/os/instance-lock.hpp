// The lock that tells a second copy of the game from the first: an flock on a file named after
// the lock. The kernel drops it when the holder ends, however it ends.
#pragma once

#include <string>

namespace os {

class Instance_lock {
public:
  // Takes the lock when no other process holds it.
  explicit Instance_lock(const std::string& name);
  ~Instance_lock();
  Instance_lock(const Instance_lock&) = delete;
  Instance_lock& operator=(const Instance_lock&) = delete;

  // False when another process holds the lock, or when the lock file cannot be opened.
  bool held() const { return _file >= 0; }
  // True only when another process holds the lock.
  bool held_elsewhere() const { return _held_elsewhere; }

private:
  int _file = -1;
  bool _held_elsewhere = false;
};

// The lock file of a name: in $XDG_RUNTIME_DIR, else in the temporary directory with the user's
// id added; characters other than letters, digits, '.', '-' and '_' become '_'.
std::string instance_lock_path(const std::string& name);

} // namespace os
