// One picture of an animation, made ahead in every heading it can be drawn in: the source
// sprite is turned once per direction and the direction sprites live in the sprite store.
#pragma once

#include <span>

#include "engine/graphic/animation/sprite-ctx.hpp"
#include "engine/graphic/util/pixel-scale.hpp"

class Frame {
public:
  Str name; // "Frame_UID_" and a number that no other frame of the run has taken
  Sprite_ctx source;
  Vec rotate_offset; // centre of the turns, from the middle of the source
  Color_get_pattern cgp = Color_get_pattern::cross;
  Color_compute ccf = Color_compute::most_common;
  std::uint64_t directions = 0;
  real duration = 0;
  real degree_offset = 0; // added to every heading asked for

  Frame();
  // Takes a new number, then everything of the other frame, its name included.
  Frame(const Frame& other);
  Frame& operator=(const Frame& other) = default;

  // The direction whose heading is nearest to `degree`. Any heading wraps into a turn;
  // one that is not finite counts as 0. Null without directions or when the store has dropped
  // the direction's sprite.
  const Sprite_ctx* get_from_xfrag(real degree) const;

  // Turns the source into `directions` direction sprites, replacing the old ones.
  // Counts that are multiples of 4 turn a quarter of them and make the rest by quarter turns.
  void reinit_directions_by_source();

  std::span<Sprite_ctx> directs() { return _directs; }
  std::span<const Sprite_ctx> directs() const { return _directs; }
  real degree_step() const { return _degree_step; } // 0 until the directions are made

private:
  std::vector<Sprite_ctx> _directs; // direction i shows the source turned by i * degree_step
  real _degree_step = 0;

  std::vector<Sprite_ctx> turned_directions(std::size_t count) const; // the first `count`
  Sprite_ctx quarter_turn_of(cr<Sprite_ctx> earlier, std::size_t index) const;
};
