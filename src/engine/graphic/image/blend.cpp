/*
 * Holds the blends that shift colours with time and the lookup of blends by name. The rotating
 * blends share one time-dependent brightness shift and differ in speed and in how they bring the
 * result back into range. They read the global phase on each call, so the same input gives other
 * colours as the phase moves.
 */
#include "engine/graphic/image/blend.hpp"

#include <cmath>
#include <unordered_map>

#include "engine/timing.hpp"
#include "util/error.hpp"

namespace {

// The result may exceed 1; the callers bring it back into range. An `optional` of 3 moves the
// colour ahead by 0.411.
double shifted_brightness(Pal8 in, int speed, int optional) {
  return in.to_real() + graphic::blend_rotate_phase * speed + optional * 0.137;
}

Pal8 rotate_in_palette(Pal8 in, int speed, int optional) {
  // The sum goes through a 64-bit integer because converting an out-of-range double straight to a
  // byte is undefined. The byte then wraps: a shift of 2 with index 10 gives 520, which becomes 8.
  const auto index = static_cast<std::int64_t>(shifted_brightness(in, speed, optional) * 255 + in);
  return static_cast<std::uint8_t>(index);
}

Pal8 rotate_in_ramp(Pal8 in, int speed, int optional) {
  const double shifted = shifted_brightness(in, speed, optional);
  // Only the fraction is kept, so 2.75 becomes 0.75, and is_red passes the source's ramp on to
  // from_real.
  return Pal8::from_real(static_cast<real>(shifted - std::trunc(shifted)), in.is_red());
}

} // namespace

// The background has no influence on the rotating blends; the parameter is there to fit blend_pf.
Pal8 blend_rotate(Pal8 in, Pal8, int optional) { return rotate_in_palette(in, 1, optional); }
Pal8 blend_rotate_x4(Pal8 in, Pal8, int optional) { return rotate_in_palette(in, 4, optional); }
Pal8 blend_rotate_x16(Pal8 in, Pal8, int optional) { return rotate_in_palette(in, 16, optional); }
Pal8 blend_rotate_safe(Pal8 in, Pal8, int optional) { return rotate_in_ramp(in, 1, optional); }
Pal8 blend_rotate_x4_safe(Pal8 in, Pal8, int optional) { return rotate_in_ramp(in, 4, optional); }
Pal8 blend_rotate_x16_safe(Pal8 in, Pal8, int optional) { return rotate_in_ramp(in, 16, optional); }

// The map is built at the first call and names must match exactly. Default arguments do not carry
// over to a function pointer, so a call through the result has to pass `optional` too.
blend_pf find_blend_f(cr<Str> name) {
  static const std::unordered_map<Str, blend_pf> blends{
      {"blend_none", blend_none},
      {"blend_rotate", blend_rotate},
      {"blend_rotate_x4", blend_rotate_x4},
      {"blend_rotate_x16", blend_rotate_x16},
      {"blend_rotate_safe", blend_rotate_safe},
      {"blend_rotate_x4_safe", blend_rotate_x4_safe},
      {"blend_rotate_x16_safe", blend_rotate_x16_safe},
      {"blend_past", blend_past},
      {"blend_or", blend_or},
      {"blend_sub", blend_sub},
      {"blend_add", blend_add},
      {"blend_mul", blend_mul},
      {"blend_and", blend_and},
      {"blend_min", blend_min},
      {"blend_max", blend_max},
      {"blend_avr", blend_avr},
      {"blend_avr_max", blend_avr_max},
      {"blend_readable", blend_readable},
      {"blend_diff", blend_diff},
      {"blend_xor", blend_xor},
      {"blend_xor_safe", blend_xor_safe},
      {"blend_overlay", blend_overlay},
      {"blend_or_safe", blend_or_safe},
      {"blend_add_safe", blend_add_safe},
      {"blend_sub_safe", blend_sub_safe},
      {"blend_mul_safe", blend_mul_safe},
      {"blend_and_safe", blend_and_safe},
      {"blend_softlight", blend_softlight},
      {"blend_no_black", blend_no_black},
      {"blend_diff_no_black", blend_diff_no_black},
  };
  const auto found = blends.find(name);
  if (found == blends.end())
    throw ryx::Error("blend_f по имени " + name + " не найден");
  return found->second;
}
