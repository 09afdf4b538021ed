/*
 * Opens without creating, so a missing file gives false; otherwise fsync decides the result.
 */
#include "port/os/file-sync.hpp"

#include <fcntl.h>
#include <unistd.h>

namespace os {

bool sync_file(const std::string& path) {
  const int file = open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (file < 0)
    return false;
  const bool synced = fsync(file) == 0;
  close(file);
  return synced;
}

} // namespace os
