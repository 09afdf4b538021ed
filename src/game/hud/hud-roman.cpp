/*
 * Scales hit points and energy to the range that numerals can express, converts them and the score
 * to text and places them at fixed spots. The steps build on each other: roman_share limits the
 * value, roman_text handles zero, sign and excess, and to_roman sees only what is left.
 */
#include "game/hud/hud-roman.hpp"

#include <algorithm>
#include <cmath>

#include "engine/graphic/canvas.hpp"
#include "game/entity/player/player.hpp"
#include "game/hud/hud-boxes.hpp"
#include "game/hud/hud-registry.hpp"
#include "game/hud/hud-text.hpp"
#include "game/util/score.hpp"
#include "util/log.hpp"
#include "util/unicode.hpp"

namespace {

[[maybe_unused]] const bool registered = add_hud<Hud_roman>("ROMAN I");

constexpr int roman_limit = 4000;

} // namespace

Str to_roman(int value) {
  // Each table is indexed by one decimal digit and entry 0 is empty, so zeros vanish: 1994 gives
  // M, CM, XC, IV and 2024 gives MM, XX, IV.
  static constexpr Cstr thousands[]{"", "M", "MM", "MMM"};
  static constexpr Cstr hundreds[]{"", "C", "CC", "CCC", "CD", "D", "DC", "DCC", "DCCC", "CM"};
  static constexpr Cstr tens[]{"", "X", "XX", "XXX", "XL", "L", "LX", "LXX", "LXXX", "XC"};
  static constexpr Cstr units[]{"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
  // Also guards the thousands table, which has entries only up to 3.
  if (value < 1 || value >= roman_limit)
    return {};
  return Str(thousands[value / 1000]) + hundreds[value / 100 % 10] + tens[value / 10 % 10] +
         units[value % 10];
}

Str roman_text(std::int64_t value) {
  if (value == 0)
    return "N";
  const Str sign = value < 0 ? "-" : "";
  // value is a share of 3999 or a score divided by 100, so its magnitude fits.
  const std::int64_t magnitude = value < 0 ? -value : value;
  // The comparison comes before the cast, so only magnitudes below 4000 are narrowed to int.
  return sign + (magnitude < roman_limit ? to_roman(static_cast<int>(magnitude)) : "need impl");
}

std::int64_t roman_share(std::int64_t value, std::int64_t max) {
  if (max == 0)
    return 0;
  const real share = static_cast<real>(value) / static_cast<real>(max) * 3999;
  // The limit is one past the largest numeral, so 200 of 100 is clamped to 4000 and reads "need
  // impl", not a false 3999. Truncation works the other way: 1 of 5000 is 0.7998 and shows as "N".
  return static_cast<std::int64_t>(std::clamp(share, real(-roman_limit), real(roman_limit)));
}

Hud_roman::Hud_roman() {
  const real y = static_cast<real>(graphic::height) - 17;
  hp_pos = {5, y};
  en_pos = {190, y};
  pts_pos = {380, y};
  ryx::log_warning() << "[TODO] need impl for Roman UI hitbox";
}

Hud_roman::~Hud_roman() = default;

std::vector<Hud_text> Hud_roman::texts() const {
  const Player* player = hud_player();
  if (!player)
    return {};
  return {{utf8_to_32("SALUS - " + roman_text(roman_share(player->hp, player->hp_max))), hp_pos},
          {utf8_to_32("ENERGIA - " + roman_text(roman_share(player->energy, player->energy_max))),
           en_pos},
          {utf8_to_32("PECUNIA - " + roman_text(ryx::score / 100)), pts_pos}};
}

// Without a player texts is empty and nothing is drawn.
void Hud_roman::draw(Image& dst) const { draw_hud_texts(dst, texts()); }
