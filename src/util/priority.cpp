#include "util/priority.hpp"

#include <array>

#include "port/os/nice.hpp"
#include "util/error.hpp"
#include "util/log.hpp"

void set_priority(int level) {
  struct Nice {
    int process, main_thread;
  };
  constexpr std::array<Nice, 4> levels{{{5, 10}, {0, 0}, {-5, -10}, {-15, -20}}};

  ryx::log_debug() << "set process priority " << level;
  if (level < 0 || level >= std::ssize(levels))
    throw ryx::Error("bad process priority level " + std::to_string(level) + " (need 0..3)");
  if (!os::set_process_nice(levels[level].process))
    ryx::log_error() << "ошибка при смене приоритета процесса";
  if (!os::set_thread_nice(levels[level].main_thread))
    ryx::log_error() << "ошибка при смене приоритета потока";
}
