/*
 * Prints three 64-bit numbers at fixed places and treats each as a solid box of constant size.
 * Update stores the boxes together with the ship's box and lifts the ship off any number it
 * touches; draw shows the texts and outlines the boxes stored last. On easy or without a player
 * update leaves the stored boxes alone.
 */
#include "game/hud/hud-hex.hpp"

#include <fmt/core.h>

#include <limits>

#include "engine/graphic/canvas.hpp"
#include "game/entity/player/player.hpp"
#include "game/hud/hud-boxes.hpp"
#include "game/hud/hud-registry.hpp"
#include "game/hud/hud-text.hpp"
#include "game/util/difficulty.hpp"
#include "game/util/score.hpp"
#include "util/unicode.hpp"

namespace {

[[maybe_unused]] const bool registered = add_hud<Hud_hex>("HEX");

constexpr real number_w = 126, number_h = 12;
// How far above a number's top the ship is put.
constexpr real on_top_of_number = 17;

} // namespace

// The zero padding makes every result 18 characters long, so one box width can serve all values.
Str to_hex_upper(std::uint64_t value) { return fmt::format("0x{:016X}", value); }

// 128-bit floating point, since 80 bits would give other last digits.
std::uint64_t hex_share(std::int64_t value, std::int64_t max) {
  if (max == 0)
    return 0;
  constexpr std::uint64_t all = std::numeric_limits<std::uint64_t>::max();
  // Half the maximum gives 2^63 - 0.5, truncated to 0x7FFFFFFFFFFFFFFF.
  const __float128 share =
      static_cast<__float128>(value) / static_cast<__float128>(max) * static_cast<__float128>(all);
  // Zero and negative shares end here, and those at or above the top in the next test, because
  // converting a value outside the range of the unsigned type is undefined.
  if (!(share > 0))
    return 0;
  if (share >= static_cast<__float128>(all))
    return all;
  return static_cast<std::uint64_t>(share);
}

struct Hud_hex::Impl {
  Vec hp_pos, en_pos, pts_pos;
  Boxes boxes;

  Impl() {
    // Read once, so the places fit the canvas height at the time the HUD is made.
    const real y = static_cast<real>(graphic::height) - 17;
    hp_pos = {5, y};
    en_pos = {190, y};
    pts_pos = {380, y};
  }

  static Rect number_box(Vec pos) { return {pos.x, pos.y, number_w, number_h}; }
};

Hud_hex::Hud_hex() : impl(std::make_unique<Impl>()) {}

Hud_hex::~Hud_hex() = default;

cr<Hud_hex::Boxes> Hud_hex::boxes() const { return impl->boxes; }

void Hud_hex::update(Delta_time) {
  Player* player = hud_player();
  if (ryx::difficulty == ryx::difficulty_easy || !player)
    return;
  Boxes& boxes = impl->boxes;
  boxes = {Impl::number_box(impl->hp_pos), Impl::number_box(impl->en_pos),
           Impl::number_box(impl->pts_pos), player_box(*player)};
  // The ship's box ends 15 below its position, so a lifted ship clears the number by 2 pixels and
  // no longer touches it in the next update. The three boxes share one top, so touching two of
  // them gives the same result as touching one.
  for (cr<Rect> box : {boxes.hp, boxes.en, boxes.pts})
    if (touches(boxes.ship, box))
      player->phys.pos.y = box.y - on_top_of_number;
}

std::vector<Hud_text> Hud_hex::texts() const {
  const Player* player = hud_player();
  if (!player)
    return {};
  // A score of -100 is shown as -1, that is 0xFFFFFFFFFFFFFFFF.
  const auto score_bits = static_cast<std::uint64_t>(ryx::score / 100); // two's complement
  return {{utf8_to_32(to_hex_upper(hex_share(player->hp, player->hp_max))), impl->hp_pos},
          {utf8_to_32(to_hex_upper(hex_share(player->energy, player->energy_max))), impl->en_pos},
          {utf8_to_32(to_hex_upper(score_bits)), impl->pts_pos}};
}

void Hud_hex::draw(Image& dst) const {
  if (!hud_player())
    return;
  draw_hud_texts(dst, texts());
  cr<Boxes> boxes = impl->boxes;
  draw_box_outlines({boxes.hp, boxes.en, boxes.pts, boxes.ship});
}
