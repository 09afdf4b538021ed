/*
 * Writes whole sets of quality options into the graphic globals. Each public function first
 * settles vsync, and without it a target rate, then hands a full Preset to apply(), so no field
 * survives from the set chosen before. Values outside the struct, such as motion_blur_quality_mul
 * and autoopt_timeout, are set by only some of the functions and otherwise keep what they held.
 */
#include "game/util/graphic-presets.hpp"

#include <algorithm>

#include "engine/frame-rate.hpp"
#include "engine/graphic/quality.hpp"
#include "engine/window/window-settings.hpp"

namespace {

// The values every preset sets; each preset says the rest.
struct Preset {
  // A field added here must also be copied in apply(), and an initialiser that leaves it out gives
  // it zero or false.
  bool cpu_safe;
  bool wait_frame;
  bool blink_particles;
  Effect_mode heat_distort_mode;
  int frame_skip;
  bool auto_frame_skip;
  Light_quality light_quality;
  bool enable_motion_interp;
  Effect_mode motion_blur_mode;
  Blur_mode blur_mode;
};

// The double-buffering flag only: the window is not re-created.
void apply(cr<Preset> preset) {
  graphic::disable_frame_limit = false;
  graphic::cpu_safe = preset.cpu_safe;
  graphic::wait_frame = preset.wait_frame;
  // Written together with wait_frame, so that both hold the preset's value.
  graphic::saved_wait_frame = preset.wait_frame;
  graphic::blink_particles = preset.blink_particles;
  graphic::double_buffering = true;
  graphic::heat_distort_mode = preset.heat_distort_mode;
  graphic::frame_skip = preset.frame_skip;
  graphic::auto_frame_skip = preset.auto_frame_skip;
  graphic::light_quality = preset.light_quality;
  graphic::enable_motion_interp = preset.enable_motion_interp;
  graphic::motion_blur_mode = preset.motion_blur_mode;
  graphic::blur_mode = preset.blur_mode;
}

constexpr real best_motion_blur_quality = 0.5f;

const Preset best{.cpu_safe = true,
                  .wait_frame = true,
                  .blink_particles = false,
                  .heat_distort_mode = Effect_mode::on,
                  .frame_skip = 0,
                  .auto_frame_skip = false,
                  .light_quality = Light_quality::high,
                  .enable_motion_interp = true,
                  .motion_blur_mode = Effect_mode::on,
                  .blur_mode = Blur_mode::high};

void without_vsync(int target_fps) {
  graphic::set_vsync(false);
  graphic::disable_frame_limit = false;
  graphic::set_target_fps(target_fps);
}

} // namespace

void set_default_graphic_settings() {
  graphic::set_vsync(true);
  apply(best);
  graphic::motion_blur_quality_mul = best_motion_blur_quality;
}

void set_low_pc_graphic_settings() {
  // A vsync_fps of 60 gives 120, and 144 gives 240 instead of 288.
  without_vsync(std::min(2 * graphic::vsync_fps, 240));
  graphic::autoopt_timeout = 15;
  // With motion blur off, motion_blur_quality_mul is left alone.
  apply({.cpu_safe = false,
         .wait_frame = false,
         .blink_particles = true,
         .heat_distort_mode = Effect_mode::off,
         .frame_skip = 3,
         .auto_frame_skip = true,
         .light_quality = Light_quality::low,
         .enable_motion_interp = false,
         .motion_blur_mode = Effect_mode::off,
         .blur_mode = Blur_mode::low});
}

void set_high_quality_plus_stream_graphic_settings() {
  // A vsync_fps of 60 gives a target of 75.
  without_vsync(graphic::vsync_fps + 15);
  // Takes the lights, blurs and heat distortion of best; only the four fields below differ.
  Preset stream = best;
  stream.cpu_safe = false;
  stream.wait_frame = false;
  stream.frame_skip = 1;
  stream.auto_frame_skip = true;
  apply(stream);
  graphic::motion_blur_quality_mul = best_motion_blur_quality;
}
