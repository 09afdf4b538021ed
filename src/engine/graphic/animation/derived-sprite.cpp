/*
 * Stores a generated sprite under the first name that is free, or returns the one held there when
 * the pictures are equal; each clash moves on to the next number.
 */
#include "engine/graphic/animation/derived-sprite.hpp"

#include <algorithm>

#include "engine/graphic/sprite/sprite-store.hpp"

namespace {

bool same_pixels(cr<Image> a, cr<Image> b) {
  // The sizes have to be compared first: std::equal takes its length from a alone and would read
  // past a smaller b.
  return a.w == b.w && a.h == b.h && std::equal(a.begin(), a.end(), b.begin());
}

} // namespace

bool same_picture(cr<Sprite> a, cr<Sprite> b) {
  return same_pixels(a.image, b.image) && same_pixels(a.mask, b.mask);
}

Shared<Sprite> keep_derived_sprite(cr<Str> name, Sprite&& sprite) {
  Str free_name = name;
  for (int number = 2;; ++number) {
    const auto held = ryx::store_sprite.held(free_name);
    if (!held)
      break;
    if (same_picture(*held, sprite))
      return held;
    free_name = name + '#' + std::to_string(number);
  }
  auto stored = std::make_shared<Sprite>(std::move(sprite));
  stored->generated = true;
  return ryx::store_sprite.move(free_name, std::move(stored));
}
