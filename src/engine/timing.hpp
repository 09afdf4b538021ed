// The tick rate, and the counters and times that the run loop measures for everyone else.
#pragma once

#include "util/types.hpp"

namespace ryx {

inline int target_ups = 240;                           // ticks per second
inline Delta_time target_tick_time = 1.0 / target_ups; // the dt of every update

// Sets the tick rate and the dt that follows from it.
inline void set_target_ups(int ups) {
  target_ups = ups;
  target_tick_time = 1.0 / ups;
}

inline std::uint32_t tick_count = 0; // ticks since start
inline Seconds real_dt = 0;          // how long the last loop pass took
inline Seconds safe_dt = 0;          // real_dt clamped to a sane range
inline Seconds tick_time = 0;        // how long the last update took
inline double cur_ups = 0;           // measured ticks per second

} // namespace ryx

namespace graphic {

inline std::uint32_t frame_count = 0; // frame slots since start, drawn or skipped
inline double cur_fps = 0;            // measured frames per second
inline Seconds soft_draw_time = 0;    // how long drawing the last frame into the canvas took
inline Seconds hard_draw_time = 0;    // time between the last two frame slots
inline double lerp_alpha = 0;         // share of a tick passed since the last update, in [0, 1)
inline double blend_rotate_phase = 0; // runs through [0, 1) once a second
inline bool render_lag = false;       // frames are late: draw cheaply

} // namespace graphic
