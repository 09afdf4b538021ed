#include "port/ogl3/protownd.hpp"

#include "engine/frame-rate.hpp"
#include "engine/graphic/canvas.hpp"
#include "engine/window/hooks.hpp"
#include "engine/window/window-settings.hpp"
#include "util/error.hpp"

namespace {

// Both sides are checked apart, so that no product of two large sides can overflow.
std::int64_t canvas_pixels(int w, int h) {
  const bool sides_fit = w >= 1 && h >= 1 && w <= Image::max_side && h <= Image::max_side;
  return sides_fit ? std::int64_t{w} * h : 0;
}

} // namespace

Protownd::Protownd(int argc, char** argv) : Host(argc, argv) {
  const std::int64_t pixels = canvas_pixels(graphic::width, graphic::height);
  if (pixels <= 0 || pixels >= max_canvas_pixels)
    throw ryx::Error("canvas bad size: " + std::to_string(pixels));
  graphic::canvas = std::make_unique<Image>(graphic::width, graphic::height, 0);
  canvas_w = graphic::canvas->w;
  canvas_h = graphic::canvas->h;
}

void Protownd::_set_resize_mode(Resize_mode mode) {
  graphic::resize_mode = mode;
  resize_mode = mode;
  reshape(graphic::width, graphic::height);
  if (graphic::fullscreen) {
    ryx::set_fullscreen(false);
    ryx::set_fullscreen(true);
  }
}

void Protownd::reshape(int w, int h) {
  _set_viewport(w, h);
  graphic::enable_render = viewport.shows_anything();
}
