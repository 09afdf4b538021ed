/*
 * Runs a real host on a scratch installation and gives tests control of its window size and
 * pixels. The constructor prepares the directory, open writes the configuration and then creates
 * the host, and resize and draw_and_read_back need that host.
 */
#include "port/test-host.hpp"

#include <GL/glew.h>
#include <GLFW/glfw3.h>
#include <fmt/core.h>

#include <thread>

#include "devkit/tool.hpp"
#include "engine/graphic/canvas.hpp"
#include "support/checks.hpp"

namespace {
// Writable storage, because argv is an array of char*; it ends with a null pointer as main's does.
char program_name[] = "ryx-test";
char* test_argv[] = {program_name, nullptr};
} // namespace

Host_test::Host_test() {
  dir.link_built_archive();
  // The lambda keeps a pointer to this fixture, so it may be called only while the fixture lives.
  ryx::find_launch_dir = [this] { return dir.path("build/bin/"); };
}

void Host_test::open(int canvas_w, int canvas_h) {
  // Doubled braces are fmt's escape for single ones.
  dir.write("build/configs/config.json",
            fmt::format(R"({{"graphic": {{"canvas_size": [{}, {}]}}}})", canvas_w, canvas_h));
  host = std::make_unique<Test_host>(1, test_argv);
}

void Host_test::resize(int w, int h) const {
  host->reshape(w, h);
  int shown_w = 0, shown_h = 0, steady_passes = 0;
  // The size must hold for five passes in a row; a differing one restarts the count. The limit is
  // 500 passes of at least 2 ms.
  for (int pass = 0; pass < 500 && steady_passes < 5; ++pass) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    host->poll_events();
    host->swap_buffers(); // the display takes the new size at a swap
    glfwGetFramebufferSize(host->window(), &shown_w, &shown_h);
    steady_passes = shown_w == w && shown_h == h ? steady_passes + 1 : 0;
  }
  ASSERT_EQ(steady_passes, 5) << "the window stays at " << shown_w << 'x' << shown_h;
}

Bitmap Host_test::draw_and_read_back() const {
  int w = 0, h = 0;
  glfwGetFramebufferSize(host->window(), &w, &h);
  host->draw_canvas();
  Bitmap pixels(w, h, Bitmap::rgb);
  // The default alignment of four would pad rows: 13 pixels take 39 bytes, not 40.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, w, h, GL_RGB, GL_UNSIGNED_BYTE, pixels.bytes.data());
  Bitmap top_down(w, h, Bitmap::rgb);
  // OpenGL returns the bottom row first, so row 0 is copied from row h - 1.
  for (int y = 0; y < h; ++y)
    std::copy_n(pixels.pixel(static_cast<std::size_t>(h - 1 - y) * w), 3 * w,
                top_down.pixel(static_cast<std::size_t>(y) * w));
  return top_down;
}

Str Host_test::write_palette(cr<Str> name, int w, int h,
                             cr<std::function<Rgb24(int)>> color) const {
  Bitmap image(w, h, Bitmap::rgb);
  for (int i = 0; i < w * h; ++i) {
    const Rgb24 rgb = color(i);
    std::ranges::copy(std::array{rgb.r, rgb.g, rgb.b}, image.pixel(i));
  }
  const Str resource = "graphic/images/palettes/" + name;
  write_png(dir.path("resources/") + resource, image);
  return resource;
}
