// The 27 colour tables, computed from the built-in palette.
//
// In every pair table the first operand is the source (the pixel being drawn) and the second the
// background (the pixel under it): table[in * 256 + bg].
//
// Plain tables apply their operation to each RGB channel of the two colours and map the result
// back to the nearest palette index (rgb24_to_pal8).
//
// "_safe" tables apply it to brightness within a ramp (0..255, see level_of) and answer with an
// index of one ramp, so a hue never changes by accident:
//   sub_safe                       the background's ramp: row `a` darkens every pixel by the
//                                  brightness of `a` and keeps its ramp (filters, light noise)
//   add, or, xor, mul, and _safe   red when either operand is red, else grey: a grey amount
//                                  keeps the pixel's ramp, a red source tints
//
// One-operand maps (table[pixel]):
//   inv        the colour inverted per channel
//   inv_safe   the brightness inverted within the ramp; black becomes 255 (odd) and white 0
//              (even), so a white-on-black glyph sheet maps to a mask with opaque glyphs
//   inc_safe, dec_safe   one step brighter or darker within the ramp
//
// Three-operand tables, table[level * 65536 + bg * 256 + in]:
//   blend_alpha   the level is the weight of the source: 0 gives the background, 255 the source,
//                 128 half of each. So blend_alpha(a, b, w) moves b towards a by w / 255, and
//                 the point a fraction f of the way from a to b is blend_alpha(b, a, f * 255).
//   fade_out_max  the level is how far the source has faded: 0 gives blend_max, 255 the
//                 background; the source's colour is dimmed by level / 255 before the max.
#include <cmath>

#include "devkit/tool.hpp"
#include "engine/graphic/image/color-table.hpp"
#include "engine/graphic/image/palette.hpp"

namespace {

// Channel operations, on values in 0..255.

int mix(int in, int bg, int weight) { return (in * weight + bg * (255 - weight) + 127) / 255; }
int add(int in, int bg) { return std::min(in + bg, 255); }
int sub(int in, int bg) { return std::max(bg - in, 0); }
int mul(int in, int bg) { return mix(in, 0, bg); }
int diff(int in, int bg) { return std::abs(in - bg); }
int avr(int in, int bg) { return (in + bg + 1) / 2; }
int max(int in, int bg) { return std::max(in, bg); }
int min(int in, int bg) { return std::min(in, bg); }

// Half transparent, but never darkens.
int avr_max(int in, int bg) { return max(avr(in, bg), bg); }

// Mostly the source: black makes a backdrop that text reads on, white makes dimmed text.
int readable(int in, int bg) { return mix(in, bg, 170); }

// Dim parts of the source fade in last.
int fade_in_max(int in, int bg) { return max(mul(in, in), bg); }

int overlay(int in, int bg) {
  return bg < 128 ? mul(in, 2 * bg) : 255 - mul(255 - in, 2 * (255 - bg));
}

int softlight(int in, int bg) {
  const int screen = 255 - mul(255 - in, 255 - bg);
  return mix(screen, mul(in, bg), bg);
}

// Two indices can look alike (222 and 255), so a result that looks like an operand is that operand.
Pal8 by_channel(Pal8 in, Pal8 bg, auto operation) {
  const Rgb24 a = pal8_to_rgb24(in), b = pal8_to_rgb24(bg);
  const auto channel = [&](int x, int y) { return static_cast<std::uint8_t>(operation(x, y)); };
  const Rgb24 result{channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b)};
  if (result == b)
    return bg;
  return result == a ? in : rgb24_to_pal8(result.r, result.g, result.b);
}

// Brightness within a ramp, as 0..255, and back.

int level_of(Pal8 pixel) { return static_cast<int>(std::lround(pixel.to_real() * 255)); }

Pal8 from_level(int level, bool red) {
  if (red)
    return Pal8::red_start + mul(Pal8::red_steps, level);
  return level == 255 ? Pal8::white : mul(Pal8::grey_end, level);
}

// Which ramp the result of a safe table lies in.
using Ramp_rule = bool (*)(Pal8 in, Pal8 bg);
bool background_ramp(Pal8, Pal8 bg) { return bg.is_red(); }
bool red_tints(Pal8 in, Pal8 bg) { return in.is_red() || bg.is_red(); }

Color_table map_table(auto map) {
  Color_table table(map_table_size);
  for (int pixel = 0; pixel < palette_size; ++pixel)
    table[pixel] = map(Pal8(pixel));
  return table;
}

Color_table pair_table(auto blend) {
  Color_table table(pair_table_size);
  for (std::size_t i = 0; i < table.size(); ++i)
    table[i] = blend(Pal8(i >> 8), Pal8(i));
  return table;
}

Color_table plain_table(auto operation) {
  return pair_table([=](Pal8 in, Pal8 bg) { return by_channel(in, bg, operation); });
}

Color_table safe_table(auto operation, Ramp_rule is_red) {
  return pair_table([=](Pal8 in, Pal8 bg) {
    const int level = operation(level_of(in), level_of(bg));
    const bool red = is_red(in, bg);
    return level == level_of(bg) && red == bg.is_red() ? bg : from_level(level, red);
  });
}

Color_table level_table(auto operation) {
  Color_table table(level_table_size);
  for (std::size_t i = 0; i < table.size(); ++i) {
    const auto level = static_cast<int>(i >> 16);
    table[i] =
        by_channel(Pal8(i), Pal8(i >> 8), [=](int in, int bg) { return operation(in, bg, level); });
  }
  return table;
}

Pal8 inverted(Pal8 pixel) { return by_channel(Pal8::white, pixel, diff); }

// Black becomes 255 and white 0, which the bitmap font uses as transparent and opaque.
Pal8 inverted_in_ramp(Pal8 pixel) { return from_level(255 - level_of(pixel), pixel.is_red()); }

Pal8 brighter_in_ramp(Pal8 pixel) { return pixel.to_real() == 1 ? pixel : Pal8(pixel + 1); }

Pal8 darker_in_ramp(Pal8 pixel) {
  if (pixel == Pal8::white)
    return Pal8::grey_end;
  return pixel.is_black() ? pixel : Pal8(pixel - 1);
}

int fade_out_max(int in, int bg, int level) { return max(mix(0, in, level), bg); }

void write_tables(cr<Str> root) {
  const auto write = [&](cr<Str> name, cr<Color_table> table) {
    write_file(root + color_table_path("table_" + name), table);
  };
  write("inv", map_table(inverted));
  write("inv_safe", map_table(inverted_in_ramp));
  write("inc_safe", map_table(brighter_in_ramp));
  write("dec_safe", map_table(darker_in_ramp));

  write("add", plain_table(add));
  write("sub", plain_table(sub));
  write("mul", plain_table(mul));
  write("and", plain_table(std::bit_and{}));
  write("or", plain_table(std::bit_or{}));
  write("xor", plain_table(std::bit_xor{}));
  write("diff", plain_table(diff));
  write("avr", plain_table(avr));
  write("avr_max", plain_table(avr_max));
  write("blend_readable", plain_table(readable));
  write("max", plain_table(max));
  write("min", plain_table(min));
  write("overlay", plain_table(overlay));
  write("softlight", plain_table(softlight));
  write("fade_in_max", plain_table(fade_in_max));

  write("add_safe", safe_table(add, red_tints));
  write("sub_safe", safe_table(sub, background_ramp));
  write("mul_safe", safe_table(mul, red_tints));
  write("and_safe", safe_table(std::bit_and{}, red_tints));
  write("or_safe", safe_table(std::bit_or{}, red_tints));
  write("xor_safe", safe_table(std::bit_xor{}, red_tints));

  write("fade_out_max", level_table(fade_out_max));
  write("blend_alpha", level_table(mix));
}

} // namespace

int main(int argc, char** argv) { return run_generator(argc, argv, write_tables); }
