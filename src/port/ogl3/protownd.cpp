/*
 * Creates the canvas and keeps the viewport in step with the window size and the resize mode. The
 * derived class computes and applies the viewport; reshape then decides from it whether to draw.
 */
#include "port/ogl3/protownd.hpp"

#include "engine/frame-rate.hpp"
#include "engine/graphic/canvas.hpp"
#include "engine/window/hooks.hpp"
#include "engine/window/window-settings.hpp"
#include "util/error.hpp"

Protownd::Protownd(int argc, char** argv) : Host(argc, argv) {
  if (!graphic::canvas_size_fits(graphic::width, graphic::height))
    throw ryx::Error("canvas bad size: " +
                     std::to_string(graphic::canvas_pixels(graphic::width, graphic::height)));
  graphic::canvas = std::make_unique<Image>(graphic::width, graphic::height, 0);
  canvas_w = graphic::canvas->w;
  canvas_h = graphic::canvas->h;
}

void Protownd::_set_resize_mode(Resize_mode mode) {
  graphic::resize_mode = mode;
  // Has to be set before reshape, because the viewport computation reads it.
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
