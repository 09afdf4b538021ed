// Noticing that frames come late: a slow loop pass raises graphic::render_lag and suspends
// wait-frame mode; the mode comes back with the next fast frame, the flag only after
// graphic::autoopt_timeout seconds of game time without another slow one.
#pragma once

#include "util/types.hpp"

class Render_lag {
public:
  // Once per drawn frame, with the length of the loop pass before it.
  void on_frame(Seconds pass_time);
  // Once per tick.
  void on_tick(Delta_time dt);

private:
  Seconds countdown = 0;             // while above 0 the lag flag stays
  bool wait_frame_suspended = false; // graphic::saved_wait_frame holds the user's choice
};
