// The blend functions. Each has the shape of a blend_pf and is inline, so fixed loops pay no call.
#pragma once

#include "engine/graphic/image/color-table.hpp"

inline Pal8 blend_none(Pal8, Pal8 bg, int = 0) { return bg; }
inline Pal8 blend_past(Pal8 in, Pal8, int = 0) { return in; }
inline Pal8 blend_no_black(Pal8 in, Pal8 bg, int = 0) { return in.is_black() ? bg : in; }

// clang-format off
inline Pal8 blend_or       (Pal8 in, Pal8 bg, int = 0) { return pair_lookup(table_or, in, bg); }
inline Pal8 blend_sub      (Pal8 in, Pal8 bg, int = 0) { return pair_lookup(table_sub, in, bg); }
inline Pal8 blend_add      (Pal8 in, Pal8 bg, int = 0) { return pair_lookup(table_add, in, bg); }
inline Pal8 blend_mul      (Pal8 in, Pal8 bg, int = 0) { return pair_lookup(table_mul, in, bg); }
inline Pal8 blend_and      (Pal8 in, Pal8 bg, int = 0) { return pair_lookup(table_and, in, bg); }
inline Pal8 blend_min      (Pal8 in, Pal8 bg, int = 0) { return pair_lookup(table_min, in, bg); }
inline Pal8 blend_max      (Pal8 in, Pal8 bg, int = 0) { return pair_lookup(table_max, in, bg); }
inline Pal8 blend_avr      (Pal8 in, Pal8 bg, int = 0) { return pair_lookup(table_avr, in, bg); }
inline Pal8 blend_avr_max  (Pal8 in, Pal8 bg, int = 0) { return pair_lookup(table_avr_max, in, bg); }
inline Pal8 blend_readable (Pal8 in, Pal8 bg, int = 0) { return pair_lookup(table_blend_readable, in, bg); }
inline Pal8 blend_diff     (Pal8 in, Pal8 bg, int = 0) { return pair_lookup(table_diff, in, bg); }
inline Pal8 blend_xor      (Pal8 in, Pal8 bg, int = 0) { return pair_lookup(table_xor, in, bg); }
inline Pal8 blend_xor_safe (Pal8 in, Pal8 bg, int = 0) { return pair_lookup(table_xor_safe, in, bg); }
inline Pal8 blend_overlay  (Pal8 in, Pal8 bg, int = 0) { return pair_lookup(table_overlay, in, bg); }
inline Pal8 blend_or_safe  (Pal8 in, Pal8 bg, int = 0) { return pair_lookup(table_or_safe, in, bg); }
inline Pal8 blend_add_safe (Pal8 in, Pal8 bg, int = 0) { return pair_lookup(table_add_safe, in, bg); }
inline Pal8 blend_sub_safe (Pal8 in, Pal8 bg, int = 0) { return pair_lookup(table_sub_safe, in, bg); }
inline Pal8 blend_mul_safe (Pal8 in, Pal8 bg, int = 0) { return pair_lookup(table_mul_safe, in, bg); }
inline Pal8 blend_and_safe (Pal8 in, Pal8 bg, int = 0) { return pair_lookup(table_and_safe, in, bg); }
inline Pal8 blend_softlight(Pal8 in, Pal8 bg, int = 0) { return pair_lookup(table_softlight, in, bg); }
// clang-format on

inline Pal8 blend_diff_no_black(Pal8 in, Pal8 bg, int = 0) {
  return in == Pal8::black ? bg : blend_diff(in, bg);
}

// Alpha is the weight of `in`: 0 keeps the background, 255 pastes.
inline Pal8 blend_alpha(Pal8 in, Pal8 bg, int alpha) {
  return level_lookup(table_blend_alpha, std::clamp(alpha, 0, 255), in, bg);
}

// Colours cycle once, 4 or 16 times a second; `optional` puts objects out of step.
// The plain ones wander through the whole palette, the safe ones stay in the source's ramp.
Pal8 blend_rotate(Pal8 in, Pal8 bg, int optional = 0);
Pal8 blend_rotate_x4(Pal8 in, Pal8 bg, int optional = 0);
Pal8 blend_rotate_x16(Pal8 in, Pal8 bg, int optional = 0);
Pal8 blend_rotate_safe(Pal8 in, Pal8 bg, int optional = 0);
Pal8 blend_rotate_x4_safe(Pal8 in, Pal8 bg, int optional = 0);
Pal8 blend_rotate_x16_safe(Pal8 in, Pal8 bg, int optional = 0);

// Any of the above but blend_alpha, by its own name. Throws ryx::Error on an unknown name.
blend_pf find_blend_f(cr<Str> name);
