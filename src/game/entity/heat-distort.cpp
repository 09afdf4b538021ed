/*
 * Distorts the picture already drawn in dst by cutting square blocks around a point and pasting
 * each back a short way off. The settings come from read, update runs the clock, and draw turns
 * the time left into a fraction that can shrink the radius, power and block size. Nothing about
 * single blocks is kept between frames: draw picks new random directions each time, which makes
 * the haze shimmer.
 */
#include "game/entity/heat-distort.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "engine/graphic/util/far-points.hpp"
#include "engine/graphic/util/insert.hpp"
#include "game/entity/entity-json.hpp"
#include "util/math/angle.hpp"
#include "util/math/random.hpp"

namespace {

// A 32-bit count or size; a negative one gives 0.
std::uint64_t read_size(cr<json> node, Cstr key) {
  // The clamp comes before the cast, as -1 cast to 64 unsigned bits would become an enormous
  // count.
  return static_cast<std::uint64_t>(std::max(number_or<std::int32_t>(node, key, 0), 0));
}

Vec unit_at(real degrees) {
  const auto radians = static_cast<real>(deg_to_rad(degrees));
  return {std::cos(radians), std::sin(radians)};
}

} // namespace

Heat_distort Heat_distort::read(cr<json> node) {
  Heat_distort heat;
  heat.max_duration = number_or<real>(node, "max_duration", 0);
  // The clock starts full, so the first draw sees a fraction of 1 when max_duration is positive.
  heat.duration = heat.max_duration;
  heat.radius = read_size(node, "radius");
  heat.block_size = read_size(node, "block_size");
  heat.block_count = read_size(node, "block_count");
  heat.power = number_or<real>(node, "power", 0);
  cr<json> flags = node.at("flags");
  Flags& f = heat.flags;
  f.random_block_count = flags.value("random_block_count", false);
  f.random_radius = flags.value("random_radius", false);
  f.random_block_size = flags.value("random_block_size", false);
  f.random_power = flags.value("random_power", false);
  f.infinity_duration = flags.value("infinity_duration", false);
  f.decrease_radius = flags.value("decrease_radius", false);
  f.invert_decrease_radius = flags.value("invert_decrease_radius", false);
  f.decrease_power = flags.value("decrease_power", false);
  f.decrease_block_size = flags.value("decrease_block_size", false);
  f.repeat = flags.value("repeat", false);
  return heat;
}

void Heat_distort::update(Delta_time dt) {
  if (flags.infinity_duration || dt >= 10)
    return;
  // The restart waits for the update after the one that ran out, so a draw between the two shows
  // no haze.
  if (duration <= 0 && flags.repeat)
    duration = max_duration;
  duration = static_cast<real>(duration - dt);
}

void Heat_distort::draw(Image& dst, Vec pos) const {
  if (duration <= 0 && !flags.infinity_duration)
    return;
  // The share of time left, 1 at the start and falling towards 0. An endless haze never counts
  // down and keeps its first value; the zero test avoids a division by zero.
  const real f = max_duration == 0 ? 0 : duration / max_duration;
  auto effective_radius = static_cast<real>(radius);
  // With radius 50 and 1 s left of 4, f is 0.25 and the radius 12; inverted it is 37.
  if (flags.decrease_radius)
    effective_radius = std::trunc(effective_radius * (flags.invert_decrease_radius ? 1 - f : f));
  const real effective_power = flags.decrease_power ? power * f : power;
  const real side = static_cast<real>(block_size) * (flags.decrease_block_size ? f : 1);
  const real count = flags.random_block_count ? rndr_fast_max(static_cast<real>(block_count))
                                              : static_cast<real>(block_count);
  // Rounded up, so a count of 3.2 gives 4 blocks.
  const auto blocks = static_cast<std::uint64_t>(std::ceil(std::max(count, 0.f)));
  const Vec base(std::trunc(pos.x), std::trunc(pos.y));
  const auto max_side = static_cast<std::uint32_t>(std::max(std::trunc(side), 0.f));
  for (std::uint64_t i = 0; i < blocks; ++i) {
    const real direction = rndr_fast() * 360;
    const real distance = flags.random_radius ? rndr_fast() * effective_radius : effective_radius;
    // The + 1 lets the full side occur and keeps the divisor above zero when the side is 0.
    const auto s =
        static_cast<int>(flags.random_block_size ? rndu_fast_b() % (max_side + 1) : max_side);
    const Vec corner = base + unit_at(direction) * distance - Vec(s, s) / 2;
    const real direction_2 = rndr_fast() * 360;
    const real displacement = flags.random_power ? rndr_fast() * effective_power : effective_power;
    if (graphic::is_far(corner))
      continue; // no image reaches it
    const Veci from(corner);
    // Source and target are the same picture, so a later block can pick up pixels an earlier one
    // moved. The offset starts from the whole-pixel corner, so zero power puts a block back where
    // it was.
    insert_fast(dst, cut(dst, Recti(from, {s, s}), Image_get_mode::mirror),
                Vec(from) + unit_at(direction_2) * displacement);
  }
}
