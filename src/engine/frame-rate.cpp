/*
 * Keeps vsync, the frame limit and the lag threshold in step through two setters that call each
 * other.
 */
#include "engine/frame-rate.hpp"

#include "engine/window/hooks.hpp"
#include "util/log.hpp"

namespace graphic {
namespace {

// Allows a tenth below the rate: 60 fps gives 1/54 s, about 18.5 ms.
Seconds threshold_for(int fps) { return 1.0 / (fps * 0.9); }

} // namespace

void set_vsync(bool enable) {
  vsync = enable;
  if (ryx::set_vsync)
    ryx::set_vsync(enable);
  else
    ryx::log_debug() << "graphic::set_vsync: был вызван без иниц-го ryx::set_vsync";
  if (enable) {
    disable_frame_limit = false;
    set_target_fps(vsync_fps);
  }
  lag_threshold = threshold_for(vsync_fps);
}

void set_target_fps(int fps) {
  if (fps <= 0) {
    ryx::log_warning() << "graphic::set_target_fps: bad frame-rate limit " << fps << ", keeping "
                       << target_fps;
    return;
  }
  // Cannot recurse endlessly: set_vsync(false) does not call back, and set_vsync(true) passes
  // vsync_fps, which skips this branch.
  if (fps != vsync_fps)
    set_vsync(false);
  target_fps = fps;
  frame_period = 1.0 / fps;
  lag_threshold = threshold_for(vsync ? vsync_fps : fps);
  if (fps < 30) {
    wait_frame = false;
    saved_wait_frame = false;
  }
}

} // namespace graphic
