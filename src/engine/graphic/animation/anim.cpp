/*
 * Turns a collision shape into all its directions when it is set, so that a lookup by heading only
 * has to work out an index.
 */
#include "engine/graphic/animation/anim.hpp"

#include "engine/graphic/animation/heading.hpp"
#include "util/error.hpp"

void Anim::set_name(cr<Str> name) {
  if (name.empty())
    throw ryx::Error("name is empty");
  _name = name;
}

void Anim::set_hitbox(cr<Hitbox> source) {
  hitbox = source;
  auto directions = std::make_shared<Hitbox_diections>();
  directions->reserve(hitbox_direction_count);
  for (std::size_t i = 0; i < hitbox_direction_count; ++i)
    directions->push_back(turned(source, static_cast<real>(360.0 / hitbox_direction_count * i)));
  hitbox_directions = std::move(directions);
}

const Hitbox* Anim::get_hitbox(real degree) const {
  if (!hitbox || !hitbox_directions || hitbox_directions->empty())
    return nullptr;
  const std::size_t count = hitbox_directions->size();
  // Half a step, 180 / 64 = 2.8125, makes the truncation round to the nearest: 5 becomes 7.8125,
  // and 7.8125 / 5.625 gives index 1. A wrapped value of exactly 360 gives 64, which the modulo
  // returns to 0.
  const double wrapped = wrap_heading(wrap_heading(degree) + static_cast<real>(180.0 / count));
  const auto index = static_cast<std::size_t>(wrapped / 360.0 * static_cast<double>(count));
  return &(*hitbox_directions)[index % count];
}

Shared<Anim> make_anim() { return std::make_shared<Anim>(); }
