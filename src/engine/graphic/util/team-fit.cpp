/*
 * Keeps one team limit, refitted after a drawn frame and read by the passes through a relaxed
 * atomic; 0 means no limit.
 */
#include "engine/graphic/util/team-fit.hpp"

#include <omp.h>

#include <algorithm>
#include <atomic>

namespace graphic {
namespace {

std::atomic<int> team_limit = 0;

} // namespace

int Team_fit::fit(Seconds busy, Seconds period, int max_team) {
  const int team = _limit > 0 ? std::min(_limit, max_team) : max_team;
  if (busy > period / 2) {
    _light_frames = 0;
    return _limit = std::min(2 * team, max_team);
  }
  // Assumes fully parallel work, whose time grows by team / (team - 1): 3 ms on 4 threads counts
  // as 4 ms on 3, light only if the period exceeds 16 ms.
  const bool one_less_stays_light = team > 1 && busy * team / (team - 1) < period / 4;
  _light_frames = one_less_stays_light ? _light_frames + 1 : 0;
  if (_light_frames < light_frames_per_step)
    return _limit = team;
  _light_frames = 0;
  return _limit = team - 1;
}

void fit_pass_team(Seconds busy, Seconds period) {
  static Team_fit fit;
  if (period <= 0)
    fit = {};
  const int limit = period > 0 ? fit.fit(busy, period, omp_get_max_threads()) : 0;
  team_limit.store(limit, std::memory_order_relaxed);
}

int pass_team_limit() {
  const int limit = team_limit.load(std::memory_order_relaxed);
  return limit > 0 ? std::min(limit, omp_get_max_threads()) : omp_get_max_threads();
}

} // namespace graphic
