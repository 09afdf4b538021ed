#include "util/priority.hpp"

#include <array>

#include "port/os/nice.hpp"
#include "util/error.hpp"
#include "util/log.hpp"

Priority_calls priority_calls{os::set_process_nice, os::set_thread_nice};

void set_priority(int level) {
  struct Nice {
    int process, main_thread;
  };
  // The main thread runs a step more or less favoured than the rest, as a thread priority would.
  constexpr std::array<Nice, 4> levels{{{5, 10}, {0, 0}, {-5, -10}, {-15, -20}}};

  ryx::log_debug() << "set process priority " << level;
  if (level < 0 || level >= std::ssize(levels))
    throw ryx::Error("неверный уровень приоритета процесса " + std::to_string(level) +
                     " (допустимы 0..3)");
  if (!priority_calls.set_process_nice(levels[level].process))
    ryx::log_error() << "ошибка при смене приоритета процесса";
  if (!priority_calls.set_thread_nice(levels[level].main_thread))
    ryx::log_error() << "ошибка при смене приоритета потока";
}
