// How many threads the parallel passes of a running game take: as few as keep a frame's work
// well inside its period. A light scene then wakes two or three threads per pass instead of
// every free core, each of which would spin for longer than its share of the work took.
#pragma once

#include "util/types.hpp"

namespace graphic {

class Team_fit {
public:
  // The team limit after a drawn frame whose updates and drawing took `busy` of `period` (> 0), for
  // a machine of `max_team` threads. A frame past half its period doubles the team, so that a
  // heavier scene has the whole machine within a few frames and a frame that the system held up
  // costs little; a run of light frames gives up one thread, as long as even a fully parallel
  // frame would stay under a quarter of the period with one thread less.
  int fit(Seconds busy, Seconds period, int max_team);

private:
  static constexpr int light_frames_per_step = 8;
  int _limit = 0; // 0: the whole machine
  int _light_frames = 0;
};

// Fits the game's team limit, which `pass_threads` applies, to a drawn frame; a `period` of 0
// (no frame limit) lifts it.
void fit_pass_team(Seconds busy, Seconds period);

// The team limit of the running game, at most the default thread count, which it is until the
// first fit.
int pass_team_limit();

} // namespace graphic
