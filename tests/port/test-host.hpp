// A real window over a scratch installation that holds the built assets, for tests that run
// on a display (xvfb-run).
#pragma once

#include "engine/graphic/image/bitmap.hpp"
#include "engine/graphic/image/palette.hpp"
#include "port/glfw3/port-glfw.hpp"
#include "support/checks.hpp"
#include "support/game-dir.hpp"

// Opens what the protected parts of the host chain hold to the tests.
class Test_host : public Port_glfw {
public:
  using Host_ogl::draw_canvas;
  using Port_glfw::Port_glfw;
  using Protownd::resize_mode;
  using Protownd::viewport;
};

class Host_test : public testing::Test {
protected:
  Game_dir dir;
  Unique<Test_host> host;

  Host_test();

  // Creates the host with a canvas of this size.
  void open(int canvas_w, int canvas_h);

  // Resizes the window and waits until the display has done so and its events have come.
  void resize(int w, int h) const;

  // What the back buffer holds after drawing the canvas, row 0 at the top.
  Bitmap draw_and_read_back() const;

  // Puts a palette image into the disk resources; returns its resource name.
  Str write_palette(cr<Str> name, int w, int h, cr<std::function<Rgb24(int x)>> color) const;
};
