// Drawing one frame of a registered background pattern, for the pattern tests.
#pragma once

#include "game/bgp/bgp-registry.hpp"
#include "game/bgp/bgp-wrapper.hpp"

// Frame number `frame` of a new instance of the pattern, drawn into `image`.
inline Image frame_of(cr<Str> name, int frame, Image image) {
  const Shared<bgp::Bgp> pattern = bgp::make(name);
  pattern->update((frame + 0.5) / 60);
  pattern->draw(image);
  return image;
}

inline Image frame_of(cr<Str> name, int frame, int w = 512, int h = 384) {
  return frame_of(name, frame, Image(w, h, Pal8(0)));
}

// The same straight from the pattern function, for any frame number.
inline Image frame_of(bgp::Pattern_function pattern, int frame, int w = 512, int h = 384) {
  Image image(w, h, Pal8(0));
  pattern(image, frame);
  return image;
}
