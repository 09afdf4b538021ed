/*
 * Subtracts the rounded load of other programs from the online cores: 8 with 2.6 busy leave 5.
 */
#include "engine/graphic/util/threads.hpp"

#include <cmath>

#include "engine/graphic/util/team-fit.hpp"
#include "port/os/cpu-load.hpp"

int graphic::pass_threads() {
  const os::Core_load load = os::core_load();
  const auto free_cores = load.online - static_cast<int>(std::lround(load.busy_elsewhere));
  return std::clamp(free_cores, 1, pass_team_limit());
}
