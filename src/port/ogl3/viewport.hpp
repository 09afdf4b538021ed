// Where the canvas picture lies in the window for each resize mode.
#pragma once

#include <optional>

#include "engine/window/resize-mode.hpp"

namespace port {

// In window pixels; x and y from the window's lower-left corner, as OpenGL counts.
struct Viewport {
  int w = 0;
  int h = 0;
  int x = 0;
  int y = 0;
  int right = 0; // used only to tell whether anything is on screen
  int bottom = 0;

  bool operator==(const Viewport&) const = default;
  bool shows_anything() const { return x < right && y < bottom && w > 0 && h > 0; }
};

// Nothing for a window without area. A mode outside the enumeration counts as ONE_TO_ONE.
std::optional<Viewport> compute_viewport(Resize_mode mode, int canvas_w, int canvas_h, int window_w,
                                         int window_h);

} // namespace port
