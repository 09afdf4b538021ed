// Lights: soft spheres blended into the canvas, with optional rays, sized and faded by their
// remaining time, drawn as the light-quality setting allows; and the cache of pre-rendered
// spheres that the medium quality uses.
#pragma once

#include "engine/graphic/image/blend.hpp"
#include "engine/graphic/image/image.hpp"

struct Light {
  enum Flag : std::uint8_t {
    infinite = 0x01,      // drawn even when no time is left
    shrink = 0x02,        // radius scaled by the share of time left
    grow = 0x04,          // with shrink: scaled by the share of time passed instead
    random_radius = 0x08, // radius anywhere from 0 to the scaled radius
    cross_rays = 0x10,    // horizontal and vertical rays
    diagonal_rays = 0x20,
    no_sphere = 0x40,
  };

  real time = 0;               // seconds left; the owner counts it down
  real duration = 0;           // the whole lifetime in seconds
  blend_pf blend = blend_past; // of the sphere and the flood
  blend_pf ray_blend = blend_past;
  std::uint64_t radius = 0; // pixels
  std::uint8_t flags = 0;

  // Draws the light centred at `pos`. A radius of 400 or more floods the whole image instead.
  void draw(Image& dst, Vec pos) const;
};

namespace graphic {

// The cached spheres still have to be rendered.
inline bool light_spheres_pending = true;

} // namespace graphic

// Renders the 133 cached spheres (radius 3, 6, .. 399) on all threads and clears the flag.
void init_light_spheres();

// Darkens every row by a random step of 0..37 through table_sub_safe. The rows draw from one
// generator shared by all threads.
void noise_light(Image& img);

// Restarts the generator of noise_light; it starts at 1.
void set_light_noise_state(std::uint32_t state);
