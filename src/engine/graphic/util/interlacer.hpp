// A picture refreshed like a slow interlaced display: each frame takes over only the pixels of
// one phase of a grid, the others keep what earlier frames showed.
#pragma once

#include "engine/graphic/image/image.hpp"

class Interlacer {
public:
  // The picture starts black; the first frame refreshes phase (0, 0).
  Interlacer(std::uint32_t period_x, std::uint32_t period_y, int w, int h);

  // Takes the frame's pixels of the current phase into the picture, moves on to the next phase
  // (along x first) and puts the picture into the frame. A frame of another size than the
  // picture is left alone.
  void process(Image& frame);

  int w() const;
  int h() const;

private:
  struct Impl;
  Shared<Impl> _impl;
};
