/*
 * Converts canvas points to sound positions and passes requests on to the global sound manager.
 */
#include "engine/sound/sound-helpers.hpp"

#include <algorithm>
#include <array>

#include "engine/graphic/canvas.hpp"
#include "engine/sound/sound-mgr.hpp"
#include "util/math/random.hpp"

// Both axes are divided by the same side, so the picture keeps its proportions: on a 1920 x 1080
// canvas the point (960, 540) gives (3, 1.6875, 0).
Vec3 sound_pos(Vec pos) {
  const auto longer_side = static_cast<real>(std::max(graphic::width, graphic::height));
  return {pos.x * 6 / longer_side, pos.y * 6 / longer_side, 0};
}

void play_ui_sound(cr<Str> name, real gain) {
  if (ryx::sound_mgr)
    ryx::sound_mgr->play(name, {}, {}, gain, false);
}

void kill_all_sounds() {
  if (ryx::sound_mgr)
    ryx::sound_mgr->kill_all();
}

void play_glass_hit_sound(Vec pos) {
  static const std::array<Str, 4> glass_hit_sounds{"sfx/hit/glass/1.flac", "sfx/hit/glass/2.flac",
                                                   "sfx/hit/glass/3.flac", "sfx/hit/glass/4.flac"};
  ryx::sound_mgr->play(glass_hit_sounds[rndu_fast() % glass_hit_sounds.size()], sound_pos(pos), {},
                       1, false);
}
