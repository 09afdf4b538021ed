// How frames are paced: vertical sync, the frame-rate limit, frame skipping and sleeping.
// Change vsync and the limit only through the two setters, which keep the rest consistent.
#pragma once

#include "util/types.hpp"

namespace graphic {

inline bool vsync = false;
inline int vsync_fps = 60;               // the display's refresh rate, once the window knows it
inline Seconds vsync_period = 1.0 / 60;  // 1 / vsync_fps
inline int target_fps = 360;             // the frame-rate limit
inline Seconds frame_period = 1.0 / 360; // 1 / target_fps
inline Seconds lag_threshold = 1.0 / 54; // a loop pass this long makes a frame late

inline bool wait_frame = true;           // game time advances one frame period per drawn frame
inline bool saved_wait_frame = true;     // the user's choice while lagging forces the mode off
inline bool disable_frame_limit = false; // a frame at every loop pass
inline bool cpu_safe = false;            // sleep between frames
inline Seconds autoopt_timeout = 2.5;    // how long a slow frame keeps render_lag set

inline int frame_skip = 3; // while skipping, only every (n+1)-th frame is drawn
inline constexpr int max_frame_skip = 30;
inline bool auto_frame_skip = true; // skip only while render_lag is set

inline bool enable_render = true; // off while the window cannot be seen
inline bool step_mode = false;    // debug: updates run only while a key is held
inline bool show_fps = false;     // the performance overlay
inline bool draw_border = true;   // a one-pixel frame around the canvas

// Also switches the window's swap interval once the window is there.
// Turning vsync on lifts the "no limit" mode and sets the limit to the display rate.
void set_vsync(bool enable);

// A limit other than the display rate turns vsync off; below 30 it turns wait-frame mode off.
// A limit of 0 or below is refused with a warning.
void set_target_fps(int fps);

} // namespace graphic
