#include "port/os/nice.hpp"

#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace os {

// Linux keeps a nice value per thread, so the process is its list of threads.
bool set_process_nice(int nice) {
  std::error_code error;
  bool accepted = true;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error))
    accepted &= setpriority(PRIO_PROCESS, std::stoi(task.path().filename()), nice) == 0;
  return accepted && !error;
}

bool set_thread_nice(int nice) { return setpriority(PRIO_PROCESS, gettid(), nice) == 0; }

} // namespace os
