// The settings that trade looks for speed. The configuration stores the enumerations by number.
#pragma once

#include "util/types.hpp"

// `automatic` is on while the game keeps up and saves work while it lags.
enum class Effect_mode { automatic, off, on };
enum class Blur_mode { automatic, low, high };
enum class Light_quality { disabled, low, medium, high };

namespace graphic {

inline Light_quality light_quality = Light_quality::medium;
inline Blur_mode blur_mode = Blur_mode::automatic;
inline Effect_mode heat_distort_mode = Effect_mode::automatic;

inline Effect_mode motion_blur_mode = Effect_mode::automatic;
inline real motion_blur_quality_mul = 1;         // pixels between blur copies
inline real max_motion_blur_quality_reduct = 16; // the same while lagging

inline bool enable_motion_interp = true; // draw entities between their last two ticks
inline bool blink_particles = true;

} // namespace graphic
