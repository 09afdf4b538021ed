// The window object's geometry: the canvas, its size, the resize mode and where the canvas
// picture lies in the window.
#pragma once

#include "port/host/host.hpp"
#include "port/ogl3/viewport.hpp"

class Protownd : public Host {
public:
  // Creates graphic::canvas at the configured size. Throws ryx::Error for a bad size.
  Protownd(int argc, char** argv);

  // Stores the mode as configured and as current, brings a window back to the canvas size and
  // re-enters fullscreen so that the mode applies to it.
  void _set_resize_mode(Resize_mode mode) override;

  // Computes the viewport of a window of w x h pixels and applies it.
  virtual void _set_viewport(int w, int h) = 0;
  // Follows a new window size; drawing stops while the viewport shows nothing.
  virtual void reshape(int w, int h);

protected:
  std::vector<float> palette_floats; // red, green, blue per entry; what the palette texture shows
  int canvas_w = 0;
  int canvas_h = 0;
  Resize_mode resize_mode = Resize_mode::Y_ONLY;
  port::Viewport viewport;
};
