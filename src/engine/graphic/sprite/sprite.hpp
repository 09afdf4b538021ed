// A colour image with a transparency mask of the same size.
#pragma once

#include "engine/graphic/image/image.hpp"

class Sprite : public Resource {
public:
  static constexpr Pal8 opaque = 0;
  static constexpr Pal8 transparent = 255;

  // Drawing tests only the lowest bit of a mask value.
  static constexpr bool is_opaque(Pal8 mask_value) { return (mask_value & 1) == 0; }

  Image image;
  Image mask;

  Sprite() = default;
  Sprite(int w, int h) : image(w, h), mask(w, h, transparent) {}
  Sprite(Image image, Image mask) : image(std::move(image)), mask(std::move(mask)) {}

  // Copies and moves carry the picture only; the path stays with its object.
  Sprite(const Sprite& other) : Resource() { *this = other; }
  Sprite(Sprite&& other) noexcept : Sprite(std::move(other.image), std::move(other.mask)) {}
  Sprite& operator=(const Sprite& other);
  Sprite& operator=(Sprite&& other) noexcept;

  // Also names the two parts, with "-image" and "-mask" appended.
  void set_path(cr<Str> path) override;

  bool empty() const { return image.empty() || mask.empty(); }

  // Throws ryx::Error unless the mask has the image's size. Call before walking both together.
  void check_mask() const;
};
