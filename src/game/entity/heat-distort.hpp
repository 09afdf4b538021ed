// The heat haze around explosion fragments and some enemies: small blocks of the finished
// picture near the entity, each moved a little, for as long as the haze lasts.
#pragma once

#include "engine/graphic/image/image.hpp"
#include "util/file/json-file.hpp"

struct Heat_distort {
  struct Flags {
    bool random_block_count = false;
    bool random_radius = false;
    bool random_block_size = false;
    bool random_power = false;
    bool infinity_duration = false;
    bool decrease_radius = false;
    bool invert_decrease_radius = false; // with decrease_radius: grows instead
    bool decrease_power = false;
    bool decrease_block_size = false;
    bool repeat = false; // starts over once it has run out
  };

  real max_duration = 0; // seconds
  real duration = 0;     // seconds left
  Flags flags;
  std::uint64_t radius = 0;      // pixels from the entity where blocks are taken
  std::uint64_t block_size = 0;  // side of a block in pixels
  real power = 0;                // pixels a block moves
  std::uint64_t block_count = 0; // blocks per drawn frame

  // The "flags" object is required; a missing or non-object one throws the JSON library's
  // error. Negative sizes and counts read as 0.
  static Heat_distort read(cr<json> node);

  // Counts the time down; steps of 10 s or more are ignored.
  void update(Delta_time dt);

  // Moves the blocks around `pos` (the entity's position plus the camera offset).
  void draw(Image& dst, Vec pos) const;
};
