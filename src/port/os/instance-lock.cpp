/*
 * Opens or creates a per-user lock file and tries flock on it without waiting. The open descriptor
 * carries the lock, so it is kept until the destructor.
 */
#include "port/os/instance-lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace os {
namespace {

// A name such as "my game/1" becomes "my_game_1"; with the slash replaced it stays a single path
// component.
std::string file_name_of(const std::string& name) {
  std::string safe = name;
  for (char& character : safe) {
    const bool allowed = (character >= 'a' && character <= 'z') ||
                         (character >= 'A' && character <= 'Z') ||
                         (character >= '0' && character <= '9') || character == '.' ||
                         character == '-' || character == '_';
    if (!allowed)
      character = '_';
  }
  return safe;
}

} // namespace

std::string instance_lock_path(const std::string& name) {
  const char* runtime_dir = std::getenv("XDG_RUNTIME_DIR");
  if (runtime_dir && *runtime_dir)
    return (std::filesystem::path(runtime_dir) / (file_name_of(name) + ".lock")).string();
  // The temporary directory is shared by every user, and the lock is per user.
  std::error_code error;
  std::filesystem::path temp = std::filesystem::temp_directory_path(error);
  if (error)
    temp = "/tmp";
  return (temp / (file_name_of(name) + '-' + std::to_string(getuid()) + ".lock")).string();
}

Instance_lock::Instance_lock(const std::string& name) {
  // O_CLOEXEC keeps programs started through exec from inheriting the descriptor and with it the
  // lock.
  const int file =
      open(instance_lock_path(name).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (file < 0)
    return;
  if (flock(file, LOCK_EX | LOCK_NB) == 0) {
    _file = file;
    return;
  }
  // Read before close(), which may change errno. Other errors leave both held() and
  // held_elsewhere() false.
  _held_elsewhere = errno == EWOULDBLOCK;
  close(file);
}

Instance_lock::~Instance_lock() {
  if (_file < 0)
    return;
  flock(_file, LOCK_UN);
  close(_file);
}

} // namespace os
