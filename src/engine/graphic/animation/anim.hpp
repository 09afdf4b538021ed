// An animation: a named sequence of frames with an optional collision shape, which it owns
// together with the shape's 64 turned versions.
#pragma once

#include <optional>

#include "engine/graphic/animation/frame.hpp"
#include "engine/graphic/animation/hitbox.hpp"

class Anim {
public:
  static constexpr std::size_t hitbox_direction_count = 64;

  // Empty, or entry i is the source shape turned by i * 360 / 64 degrees.
  using Hitbox_diections = std::vector<Hitbox>;

  std::vector<Shared<Frame>> frames;
  std::optional<Hitbox> hitbox; // the source shape, as read
  Shared<Hitbox_diections> hitbox_directions = std::make_shared<Hitbox_diections>();

  cr<Str> name() const { return _name; }
  // Throws ryx::Error for an empty name.
  void set_name(cr<Str> name);

  // Sets the source shape and turns it into every direction.
  void set_hitbox(cr<Hitbox> source);

  // The turned shape nearest to a heading in degrees, which wraps (not finite counts as 0);
  // null without a shape.
  const Hitbox* get_hitbox(real degree) const;

private:
  Str _name;
};

// No frames, no name and no shape.
Shared<Anim> make_anim();
