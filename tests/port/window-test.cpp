/*
 * Drives a real GLFW window through the engine's hooks and checks what arrives in the `graphic`
 * settings, the viewport and the log. The fixture opens a 32 x 24 window for each of its tests,
 * which act through the `ryx` hooks or on the host itself. GLFW errors are simulated by calling
 * the error callback by hand: it keeps the error, and a later host call raises it. Settings are
 * changed without being undone here, since the process-state lists put them back after each test.
 * The last three tests, on errors, icon and splash, open no window.
 */
#include <GLFW/glfw3.h>

#include "engine/frame-rate.hpp"
#include "engine/graphic/canvas.hpp"
#include "engine/window/hooks.hpp"
#include "engine/window/window-settings.hpp"
#include "port/glfw3/glfw-errors.hpp"
#include "port/glfw3/port-glfw-callback.hpp"
#include "port/glfw3/window-icon.hpp"
#include "port/host/loading-splash.hpp"
#include "port/test-host.hpp"
#include "support/log-capture.hpp"
#include "support/pictures.hpp"

namespace {

using enum Resize_mode;

class Window_test : public Host_test {
protected:
  Window_test() { open(32, 24); }

  // Asks GLFW rather than `host->viewport`, so a test can compare the window's real size with what
  // the host has worked out.
  Veci framebuffer_size() const {
    int w = 0, h = 0;
    glfwGetFramebufferSize(host->window(), &w, &h);
    return {w, h};
  }
};

TEST_F(Window_test, opens_at_the_canvas_size_with_the_loading_splash) {
  EXPECT_EQ(framebuffer_size(), Veci(32, 24));
  EXPECT_EQ(host->viewport, (port::Viewport{32, 24, 0, 0, 32, 24}));
  Image splash(32, 24);
  draw_loading_splash(splash);
  EXPECT_EQ(rows_of(*graphic::canvas), rows_of(splash));
  const Seconds time = host->get_time();
  EXPECT_GT(time, 0);
  // The two clocks are read one after the other, hence a tolerance instead of equality.
  EXPECT_NEAR(ryx::get_time(), time, 0.5);
}

TEST_F(Window_test, a_landscape_display_prefers_fitting_the_height) {
  EXPECT_EQ(graphic::preferred_resize_mode, Y_ONLY);
}

TEST_F(Window_test, a_new_window_takes_the_refresh_rate_of_the_display) {
  const GLFWvidmode* mode = glfwGetVideoMode(glfwGetPrimaryMonitor());
  ASSERT_TRUE(mode);
  const int hz = mode->refreshRate; // a virtual display may report none
  // The 1s are markers: a display that reports no rate must leave both untouched.
  graphic::vsync_fps = 1;
  graphic::vsync_period = 1;
  graphic::target_fps = 0; // unset: the window picks twice the refresh rate, at least 90
  const Log_capture log;
  ryx::set_double_buffering(true);
  EXPECT_EQ(graphic::vsync_fps, hz > 0 ? hz : 1);
  EXPECT_DOUBLE_EQ(graphic::vsync_period, hz > 0 ? 1.0 / hz : 1);
  // At 60 Hz the target is 120; at 30 Hz twice the rate is 60, so the floor of 90 holds, as it
  // does when no rate is reported.
  EXPECT_EQ(graphic::target_fps, std::max(2 * hz, 90));
  EXPECT_EQ(log.count("selected delay timer: "), hz > 0 ? 1 : 0);
}

TEST_F(Window_test, fullscreen_takes_the_monitor_and_gives_the_canvas_size_back) {
  ryx::set_resize_mode(FULL);
  ryx::set_fullscreen(true);
  EXPECT_TRUE(graphic::fullscreen);
  resize(1280, 1024); // the window is not resized, only waited for
  EXPECT_EQ(host->viewport, (port::Viewport{1280, 1024, 0, 0, 1280, 1024}));

  ryx::set_resize_mode(Y_ONLY); // leaves and re-enters fullscreen
  EXPECT_TRUE(graphic::fullscreen);
  // The canvas is 4:3, so fitting the height of 1024 gives 1024 * 32 / 24 = 1365 columns, more
  // than the window's 1280.
  EXPECT_EQ(host->viewport, (port::Viewport{1365, 1024, 0, 0, 1322, 1024}));

  ryx::set_fullscreen(false);
  EXPECT_FALSE(graphic::fullscreen);
  resize(32, 24);
  int x = 0, y = 0;
  glfwGetWindowPos(host->window(), &x, &y);
  EXPECT_EQ(Veci(x, y), Veci(440, 240));
}

TEST_F(Window_test, drawing_stops_while_the_viewport_shows_nothing) {
  ryx::set_resize_mode(X_ONLY);
  // Fitting a width of 1 gives 1 * 24 / 32 = 0.75 rows, which falls to 0; a width of 64 gives 48,
  // and drawing resumes.
  host->follow_window_size(1, 100);
  EXPECT_EQ(host->viewport.h, 0);
  EXPECT_FALSE(graphic::enable_render);
  host->follow_window_size(64, 100);
  EXPECT_TRUE(graphic::enable_render);
}

TEST_F(Window_test, sizes_of_zero_or_below_change_nothing) {
  const port::Viewport before = host->viewport;
  const Log_capture log;
  // Zero is passed over in silence, while a negative size is logged; neither may touch the
  // viewport or the window.
  host->reshape(0, 300);
  EXPECT_THAT(log.text(), IsEmpty());
  host->reshape(-5, 300);
  EXPECT_EQ(log.count("Error   | "), 1);
  EXPECT_EQ(
      log.count("Warning: при растягивании окна были неверно заданы параметры: w = -5, h = 300"),
      1);
  EXPECT_EQ(host->viewport, before);
  EXPECT_EQ(framebuffer_size(), Veci(32, 24));
}

TEST_F(Window_test, gamma_is_clamped_and_a_display_without_gamma_does_not_end_the_game) {
  ryx::set_gamma(5);
  EXPECT_EQ(graphic::gamma, 3.0);
  ryx::set_gamma(0);
  EXPECT_EQ(graphic::gamma, 0.025);
  // An error kept from the gamma calls above would be raised here.
  EXPECT_NO_THROW(host->poll_events());
}

TEST_F(Window_test, a_glfw_error_is_raised_after_the_call_and_restores_linear_gamma_once) {
  ryx::set_gamma(2);
  glfw_error_callback(GLFW_INVALID_VALUE, "Invalid scancode 999");
  glfw_error_callback(GLFW_INVALID_ENUM, "dropped: only the first error is raised");
  EXPECT_EQ(error_of([&] { host->poll_events(); }),
            "GLFW error: 65540: Invalid scancode 999. Maybe need delete configs/config.json");
  // The first raise puts gamma back to 1.0; the second one below has to leave 2.0 alone.
  EXPECT_EQ(graphic::gamma, 1.0);

  ryx::set_gamma(2);
  glfw_error_callback(GLFW_PLATFORM_ERROR, "lost");
  EXPECT_EQ(error_of([&] { host->swap_buffers(); }), "GLFW error: 65544: lost");
  EXPECT_EQ(graphic::gamma, 2.0);
}

TEST_F(Window_test, the_cursor_follows_its_setting) {
  ryx::set_mouse_cursour_mode(true);
  EXPECT_TRUE(graphic::show_mouse_cursour);
  EXPECT_EQ(glfwGetInputMode(host->window(), GLFW_CURSOR), GLFW_CURSOR_NORMAL);
  ryx::set_mouse_cursour_mode(false);
  EXPECT_EQ(glfwGetInputMode(host->window(), GLFW_CURSOR), GLFW_CURSOR_HIDDEN);
}

TEST_F(Window_test, the_vsync_hook_logs_the_new_state) {
  const Log_capture log;
  ryx::set_vsync(false);
  EXPECT_EQ(log.count("vsync: NO"), 1);
}

TEST_F(Window_test, a_second_host_is_refused) {
  EXPECT_EQ(error_of([] { Test_host(0, nullptr); }), "no use two GLFW hosts");
  // The failed constructor must not have replaced or cleared the registered instance.
  EXPECT_EQ(Port_glfw::instance.load(), host.get());
}

TEST(Glfw_errors, an_optional_display_property_only_warns) {
  const Log_capture log;
  port::optional_glfw_call("gamma", [] { glfw_error_callback(65544, "X11: no gamma ramp"); });
  EXPECT_NO_THROW(port::raise_kept_error());
  EXPECT_EQ(log.count("Warning | "), 1);
  EXPECT_THAT(log.text(), HasSubstr("gamma: in "));
  EXPECT_THAT(log.text(), HasSubstr("GLFW error: 65544: X11: no gamma ramp"));

  glfw_error_callback(65545, "X11: no context"); // outside an optional call: fatal
  // An optional call downgrades only errors from inside it, so one kept earlier must outlive it.
  port::optional_glfw_call("gamma", [] {});
  EXPECT_EQ(error_of([] { port::raise_kept_error(); }), "GLFW error: 65545: X11: no context");
}

TEST(Window_icon, needs_four_channels_of_its_own) {
  Bitmap rgb(2, 2, Bitmap::rgb), rgba(3, 1, Bitmap::rgba);
  EXPECT_EQ(error_of([&] { decode_window_icon(File(encode_png(rgb), "rgb.png")); }),
            "цветовых каналов в изображении 3, а нужно 4");
  // Bytes that do not decode count as an image with 0 channels and end in the same message.
  EXPECT_EQ(error_of([] {
              decode_window_icon(File(Bytes{1, 2, 3}, "broken.png"));
            }),
            "цветовых каналов в изображении 0, а нужно 4");
  EXPECT_EQ(decode_window_icon(File(encode_png(rgba), "rgba.png")).w, 3);
}

TEST(Loading_splash, draws_two_pixel_cells_and_skips_what_does_not_fit) {
  Image canvas(34, 33, 7); // cuts the word after its first two columns and three rows
  draw_loading_splash(canvas);
  // The cut is the bottom right corner, columns 28 to 33 and rows 30 to 32; the word's lit cell
  // covers columns 30 and 31.
  EXPECT_EQ(rows_of(cut(canvas, {28, 30, 6, 3})),
            (Rows{{0, 0, 166, 166, 0, 0}, {0, 0, 166, 166, 0, 0}, {0, 0, 166, 166, 0, 0}}));
  EXPECT_EQ(canvas(0, 0), 0);
}

} // namespace
