#include "main/app/render-lag.hpp"

#include <algorithm>

#include "engine/frame-rate.hpp"
#include "engine/timing.hpp"

// The user's choice is saved only by the first slow frame of a row: the later ones would save
// the mode as this class left it, off.
void Render_lag::on_frame(Seconds pass_time) {
  if (pass_time >= graphic::lag_threshold) {
    graphic::render_lag = true;
    if (!wait_frame_suspended)
      graphic::saved_wait_frame = graphic::wait_frame;
    wait_frame_suspended = true;
    graphic::wait_frame = false;
    countdown = graphic::autoopt_timeout;
  } else {
    graphic::wait_frame = graphic::saved_wait_frame;
    wait_frame_suspended = false;
  }
}

void Render_lag::on_tick(Delta_time dt) {
  countdown = std::max(countdown - dt, 0.0);
  if (countdown == 0)
    graphic::render_lag = false;
}
