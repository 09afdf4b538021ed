/*
 * Makes the turned sprites of a frame ahead of drawing and picks among them by heading.
 * reinit_directions_by_source fills the list from the source and the turning settings, so a change
 * to any of these shows only after it runs again. The list holds its sprites weakly, with the
 * store as owner, so a lookup can find a direction expired.
 */
#include "engine/graphic/animation/frame.hpp"

#include <numbers>

#include "engine/graphic/animation/derived-sprite.hpp"
#include "engine/graphic/animation/heading.hpp"
#include "engine/graphic/util/rotation.hpp"
#include "util/log.hpp"

namespace {

std::uint64_t frame_counter = 0;

Str direction_name(cr<Shared<Sprite>> source, std::size_t index) {
  return source->path() + '.' + std::to_string(index);
}

} // namespace

Frame::Frame() : name("Frame_UID_" + std::to_string(frame_counter++)) {}

Frame::Frame(const Frame& other) : Frame() { *this = other; }

const Sprite_ctx* Frame::get_from_xfrag(real degree) const {
  // Also guards the division below: _degree_step is 0 only while the list is empty.
  if (_directs.empty())
    return nullptr;
  const real heading = wrap_heading(degree + degree_offset);
  // The direction whose centre is nearest wins; half a step before direction 0 is direction 0.
  const auto index =
      static_cast<std::size_t>(ring_deg(_degree_step * 0.5f + heading) / _degree_step);
  // A wrapped sum of exactly 360 gives an index equal to the count, which the modulo returns to
  // direction 0.
  cr<Sprite_ctx> direction = _directs[index % _directs.size()];
  return direction.expired() ? nullptr : &direction;
}

void Frame::reinit_directions_by_source() {
  _directs.clear();
  _degree_step = 0;
  if (directions == 0)
    return;
  if (source.expired()) {
    ryx::log_warning() << "ctx sprite is empty";
    return;
  }
  _degree_step = static_cast<real>(360.0 / static_cast<double>(directions));
  _directs.reserve(directions);
  if (directions == 1) {
    _directs.push_back(source);
    return;
  }
  // With 8 directions, 0 and 1 are turned by 0 and 45 degrees, then 2 is made from 0, 3 from 1, 4
  // from 2 and so on, since 8 / 4 steps are a right angle. With 6, every one is turned from the
  // source.
  const bool by_quarter_turns = directions % 4 == 0;
  const std::size_t turned_count = by_quarter_turns ? directions / 4 : directions;
  for (Sprite_ctx& turned : turned_directions(turned_count))
    _directs.push_back(std::move(turned));
  for (std::size_t i = turned_count; i < directions; ++i)
    _directs.push_back(quarter_turn_of(_directs[i - turned_count], i));
}

std::vector<Sprite_ctx> Frame::turned_directions(std::size_t count) const {
  const auto sprite = source.sprite();
  std::vector<real> degrees(count);
  for (std::size_t i = 0; i < count; ++i)
    degrees[i] = static_cast<real>(i) * _degree_step;
  std::vector<Vec> offsets(count, source.offset);
  std::vector<Sprite> turned =
      rotate_sprite_directions(*sprite, degrees, offsets, rotate_offset, cgp, ccf);
  std::vector<Sprite_ctx> directions;
  for (std::size_t i = 0; i < count; ++i)
    directions.push_back(
        {keep_derived_sprite(direction_name(sprite, i), std::move(turned[i])), offsets[i]});
  return directions;
}

Sprite_ctx Frame::quarter_turn_of(cr<Sprite_ctx> earlier, std::size_t index) const {
  const auto sprite = earlier.sprite();
  // An empty entry keeps the place, so later indexes still match their headings.
  if (!sprite)
    return {};
  Sprite result = rotate_90(*sprite, 1);
  // Clockwise by a right angle, then back by the turned width so the picture stays in place.
  const double c = std::cos(std::numbers::pi_v<float> / 2);
  const double s = std::sin(std::numbers::pi_v<float> / 2);
  const Vec o = earlier.offset;
  // For a 5 x 7 sprite at offset (2, 3), rows 3 to 9 become columns -9 to -3: x = -3 - (7 - 1) =
  // -9 and y = 2.
  const Vec offset(o.x * c - o.y * s - (result.image.w - 1), o.x * s + o.y * c);
  return {keep_derived_sprite(direction_name(source.sprite(), index), std::move(result)), offset};
}
