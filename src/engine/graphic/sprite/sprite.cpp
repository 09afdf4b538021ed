/*
 * Copies and moves sprites part by part, and names and checks their two images.
 */
#include "engine/graphic/sprite/sprite.hpp"

#include <fmt/core.h>

#include "util/error.hpp"

Sprite& Sprite::operator=(const Sprite& other) {
  if (this == &other)
    return *this;
  // A source lacking either part clears both here. The temporary selects the move assignment, so
  // this does not recurse.
  if (other.empty())
    return *this = Sprite();
  image = other.image;
  mask = other.mask;
  return *this;
}

Sprite& Sprite::operator=(Sprite&& other) noexcept {
  image = std::move(other.image);
  mask = std::move(other.mask);
  return *this;
}

void Sprite::set_path(cr<Str> path) {
  Resource::set_path(path);
  // The parameter hides the method, hence `this->`.
  image.set_path(this->path() + "-image");
  mask.set_path(this->path() + "-mask");
}

void Sprite::check_mask() const {
  if (mask.w != image.w || mask.h != image.h)
    throw ryx::Error(fmt::format("mask of sprite \"{}\" is {}x{}, but its image is {}x{}", path(),
                                 mask.w, mask.h, image.w, image.h));
}
