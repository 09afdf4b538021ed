/*
 * Keeps two views of the same values: texts counts the marks to print, and update turns the same
 * counts into solid boxes. Each update saves the old boxes, builds new ones, takes the ship's box
 * once and then lets the boxes push the ship and perhaps crush it. The saved boxes tell a bar that
 * grew into the ship from a ship that came down on the bar. On easy or without a player update
 * leaves all of this as it was.
 */
#include "game/hud/hud-asci.hpp"

#include <algorithm>
#include <cmath>

#include "engine/graphic/canvas.hpp"
#include "engine/graphic/font/font-list.hpp"
#include "engine/timing.hpp"
#include "game/entity/player/player.hpp"
#include "game/hud/hud-boxes.hpp"
#include "game/hud/hud-registry.hpp"
#include "game/hud/hud-text.hpp"
#include "game/util/camera.hpp"
#include "game/util/difficulty.hpp"
#include "game/util/score.hpp"
#include "util/unicode.hpp"

namespace {

[[maybe_unused]] const bool registered = add_hud<Hud_asci>("ASCI");

constexpr real boxes_top = 367;
constexpr real hp_x = 0, en_x = 186, pts_x = 361;
constexpr real hp_base_w = 27, en_base_w = 16, pts_base_w = 31, step_w = 7;
constexpr int pts_max_digits = 10;
// Below this the ship in the gap is not yet crushed.
constexpr real squeeze_depth = 3;
// How far above the canvas bottom a ship pushed onto a bar stands.
constexpr real on_top_of_bar = 32;

// Ignores the sign: -250 has 3 digits. Testing both signs avoids negating the value, which would
// overflow for the smallest one.
int decimal_digits(std::int64_t value) {
  int digits = 1;
  for (; value >= 10 || value <= -10; value /= 10)
    ++digits;
  return digits;
}

// A score shown as 1234 has 4 digits and a box of 31 + 3 × 7 = 52 pixels; from 10 digits on the
// width stays at 94.
real pts_width(std::int64_t shown_score) {
  return pts_base_w +
         step_w * static_cast<real>(std::min(decimal_digits(shown_score), pts_max_digits) - 1);
}

} // namespace

int hud_bar_count(std::int64_t value, std::int64_t max) {
  if (max == 0)
    return 0;
  // Rounding up keeps one mark for the smallest positive share: 1 of 100 is 0.2 and becomes 1. A
  // value above the maximum gives more than 20 marks.
  const real count = std::ceil(static_cast<real>(value) / static_cast<real>(max) * 20);
  return static_cast<int>(std::clamp(count, real(0), static_cast<real>(graphic::width)));
}

struct Hud_asci::Impl {
  // Must stay declared above boxes, whose initializer calls bar_boxes and reads it; previous in
  // turn copies boxes.
  real canvas_h = static_cast<real>(graphic::height);
  Boxes boxes = bar_boxes(0, 0, 1);
  Boxes previous = boxes;
  Rect ship;

  Boxes bar_boxes(int hp_count, int en_count, std::int64_t shown_score) const {
    const real h = canvas_h - boxes_top;
    return {{hp_x, boxes_top, hp_base_w + step_w * static_cast<real>(hp_count), h},
            {en_x, boxes_top, en_base_w + step_w * static_cast<real>(en_count), h},
            {pts_x, boxes_top, pts_width(shown_score), h}};
  }

  // Onto the right of a bar that grew into the ship from the left, else on top of it.
  void push(Player& player, cr<Rect> box, cr<Rect> before) const {
    if (!touches(ship, box))
      return;
    // The ship reached down to the bar's level and stood at or beyond its old right edge, so only
    // the bar's growth can explain the contact.
    const bool grown_from_left = ship.y + ship.h >= before.y && ship.x >= before.x + before.w;
    if (grown_from_left)
      player.phys.pos.x = box.x + box.w + 15;
    else
      player.phys.pos.y = canvas_h - on_top_of_bar;
  }

  // With 18 energy marks the gap to the score is 361 - 328 = 33 pixels, wider than the ship's 31,
  // so it takes at least 19 marks to touch both sides. A camera that is still shaking suspends the
  // crushing.
  void squeeze(Player& player, std::int64_t hp) const {
    const bool shaking = ryx::camera && ryx::camera->shake > 0;
    if (touches(ship, boxes.en) && touches(ship, boxes.pts) &&
        ship.y + ship.h > boxes.en.y + squeeze_depth && !shaking && hp > 0)
      player.sub_hp(hp);
  }
};

Hud_asci::Hud_asci() : impl(std::make_unique<Impl>()) {}

Hud_asci::~Hud_asci() = default;

cr<Hud_asci::Boxes> Hud_asci::boxes() const { return impl->boxes; }

void Hud_asci::update(Delta_time) {
  Player* player = hud_player();
  if (ryx::difficulty == ryx::difficulty_easy || !player)
    return;
  const std::int64_t hp = player->hp;
  // Saved before the rebuild, since push compares the new box with the one of the last update.
  impl->previous = impl->boxes;
  impl->boxes =
      impl->bar_boxes(hud_bar_count(hp, player->hp_max),
                      hud_bar_count(player->energy, player->energy_max), ryx::score / 100);
  // One snapshot for all that follows: a push moves the player but not this box, so every test,
  // the crush included, sees the position from before the pushes, and a later push may overwrite
  // the coordinate an earlier one set.
  impl->ship = player_box(*player);
  impl->push(*player, impl->boxes.hp, impl->previous.hp);
  impl->push(*player, impl->boxes.pts, impl->previous.pts);
  impl->push(*player, impl->boxes.en, impl->previous.en);
  impl->squeeze(*player, hp);
}

std::vector<Hud_text> Hud_asci::texts() const {
  const Player* player = hud_player();
  if (!player)
    return {};
  const real y = impl->canvas_h - static_cast<real>(loaded_font(graphic::font).h) - 2;
  std::vector<Hud_text> texts;
  // A low energy bar blinks.
  if (player->energy > 4 || graphic::frame_count % 8 == 0)
    texts.push_back(
        {U"EN:" + utf32(hud_bar_count(player->energy, player->energy_max), U'#'), {185, y}});
  texts.push_back({U"HP:" + utf32(hud_bar_count(player->hp, player->hp_max), U'#'), {10, y}});
  texts.push_back({U"PTS:" + utf8_to_32(std::to_string(ryx::score / 100)), {360, y}});
  return texts;
}

void Hud_asci::draw(Image& dst) const {
  if (!hud_player())
    return;
  draw_hud_texts(dst, texts());
  draw_box_outlines({impl->boxes.hp, impl->boxes.en, impl->boxes.pts, impl->ship});
}
