#include "port/os/thread-settings.hpp"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "port/os/executable.hpp"

namespace os {

void restart_with_thread_settings(char** argv) {
  const bool set_spin = !std::getenv("OMP_WAIT_POLICY") && !std::getenv("GOMP_SPINCOUNT");
  const bool set_renderer = !std::getenv("LP_NUM_THREADS");
  if (!set_spin && !set_renderer)
    return;
  // The file itself, not the link to it, so that the process keeps its name.
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink(executable_file, error);
  if (error)
    return;
  if ((set_spin && setenv("GOMP_SPINCOUNT", worker_spin_count, 0) != 0) ||
      (set_renderer && setenv("LP_NUM_THREADS", software_renderer_threads, 0) != 0))
    return;
  execv(program.c_str(), argv);
}

} // namespace os
