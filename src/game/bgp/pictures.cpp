// Patterns made of the pictures in the resources: three still ones, and the warabimochi picture
// blurred under 500 red phrases drifting to the left.
#include "engine/graphic/sprite/sprite-store.hpp"
#include "engine/graphic/util/blur.hpp"
#include "engine/graphic/util/pixel-pass.hpp"
#include "game/bgp/pattern-kit.hpp"

namespace bgp {
namespace {

// The picture's overlap with the frame at (0, 0); what it leaves uncovered, or the whole frame
// when the picture is missing, is black.
void draw_picture(Image& dst, cr<Str> name) {
  const Shared<Sprite> picture = ryx::store_sprite.find(name);
  if (!picture || picture->image.w < dst.w || picture->image.h < dst.h)
    dst.fill(0);
  if (picture)
    insert_fast(dst, picture->image);
}

void bgp_self_code(Image& dst, int) { draw_picture(dst, "graphic/images/misc/bgp_self_code.png"); }

void bgp_self_code_2(Image& dst, int) {
  draw_picture(dst, "graphic/images/misc/Scene_dummy.cpp.png");
}

void bgp_skyline(Image& dst, int) {
  draw_picture(dst, "graphic/images/loading screens/skyline.png");
}

// clang-format off
constexpr std::array<std::u32string_view, 64> phrase_texts{
    U"(-_-)", U"(o_O)", U"(>_<)", U"(*_*)", U"(T_T)",
    U"(^_^)", U"(=^.^=)", U"(._.)", U"¯\\_(ツ)_/¯", U"(╯°□°)╯",
    U"♥♥", U"♥", U"♥ ♥ ♥", U"<3", U"♡",
    U"!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!", U"...........................", U"???",
    U"zzzzzzzzzz", U"AAAAAAAAAAAAAAAAAAAAAAAAAAAA",
    U"mochi\nmochi", U"WARABIMOCHI", U"わらびもち", U"kinako", U"^^",
    U":3", U"UwU", U"OwO", U"Bruh...", U"Hmm...",
    U"Meh.", U"Oof", U"Nice", U"Wow...", U"Uhhh...",
    U"SUS", U"LEL", U"KEK", U"LOL", U"ROFL",
    U"xD", U"get rekt", U"Ha ha ha", U"Ke ke ke", U"ㅋㅋㅋ",
    U"ㅎㅎㅎ", U"哈哈哈", U"呵呵呵", U"けけけ", U"ははは",
    U")", U")))", U"))))))))))))))))", U"ха-ха", U"ахахаха",
    U"███", U"░░░░", U"▓▓▓▓▓▓", U"лол", U"sample text",
    U"кек", U"too sweet\nfor words", U"one more?", U"==========================================",
};
// clang-format on

// Made on the first call and shared by every instance to the end of the program.
cr<std::vector<utf32>> warabimochi_phrases() {
  static const std::vector<utf32> phrases(phrase_texts.begin(), phrase_texts.end());
  return phrases;
}

// Where phrase j starts and how fast it drifts: whole fixed sequences, wrapping in 32 bits.
struct Drift {
  std::int32_t px, py;
  real speed; // pixels per frame to the left
};

Drift drift_of(int j) {
  const auto u = static_cast<std::uint32_t>(j);
  const auto px = static_cast<std::int32_t>(341'234u + 545'234u * u);
  const auto py =
      static_cast<std::int32_t>(static_cast<std::uint32_t>(-3'789'013) + 4'123'460u * u);
  const std::uint32_t q = 4'124'123u + 1'526'235u * u;
  const double l = std::fmod(q % 436'235u, 7);
  return {px, py, static_cast<real>(l + 0.5)};
}

// Shown in the code picture "bgp_self_code.png".
void bgp_warabimochi(Image& dst, int frame) {
  const int w = dst.w, h = dst.h;
  draw_picture(dst, "graphic/images/loading screens/warabimochi.png");
  static Image sharp, glyphs;
  sharp = dst;
  apply_blur(dst, sharp);
  cr<std::vector<utf32>> phrases = warabimochi_phrases();
  glyphs.init(w, h, Pal8(0));
  const auto f = static_cast<real>(frame);
  for (int j = 0; j < 500; ++j) {
    const Drift drift = drift_of(j);
    const real x = fmod_exact(static_cast<real>(drift.px % 124'245) - drift.speed * f, 1500) - 500;
    const double y = std::fmod(static_cast<double>(drift.py % 643'235), h);
    draw_text(glyphs, {static_cast<int>(x), static_cast<int>(y)}, phrases[j % 64], blend_past);
  }
  to_red(glyphs);
  insert_transparent(dst, glyphs);
}

RYX_BGP_FUNCTION(bgp_self_code);
RYX_BGP_FUNCTION(bgp_self_code_2);
RYX_BGP_FUNCTION(bgp_skyline);
RYX_BGP_FUNCTION(bgp_warabimochi);

} // namespace
} // namespace bgp
