/*
 * Draws the text in the first part of each blink cycle and keeps its picture for later frames.
 */
#include "game/util/blink-text.hpp"

#include "engine/graphic/font/font-list.hpp"
#include "engine/graphic/image/blend.hpp"
#include "engine/graphic/util/insert.hpp"
#include "engine/timing.hpp"

namespace {

constexpr std::uint32_t blink_cycle = 70, shown_slots = 36; // frame slots
constexpr int box_margin = 3;

} // namespace

void Blink_text::draw(Image& dst) {
  if (graphic::frame_count % blink_cycle >= shown_slots)
    return;
  if (_box.empty()) {
    const Veci size = graphic::font->text_size(_text);
    _box.init(size.x + 2 * box_margin, size.y + 2 * box_margin, Pal8::black);
    graphic::font->draw(_box, {box_margin, box_margin}, _text, blend_past, 0);
  }
  // Whole-number division comes first: a frame 360 high and a box 20 high give 340 / 5 * 3 = 204.
  insert_fast(dst, _box, Vec((dst.w - _box.w) * 0.5f, (dst.h - _box.h) / 5 * 3));
}
