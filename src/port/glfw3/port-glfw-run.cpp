// The run loop of the GLFW host: the loop itself is Run_loop; this gives it the window.
#include <GLFW/glfw3.h>

#include "engine/input/keys-info.hpp"
#include "port/glfw3/port-glfw.hpp"
#include "util/delay.hpp"

namespace {

// Hands the window and clock of the host to Run_loop, which knows neither GLFW nor Port_glfw. It
// borrows the host, so it must not outlive it.
class Glfw_loop_platform : public Loop_platform {
public:
  explicit Glfw_loop_platform(Port_glfw& host) : host(host) {}

  void prepare_loop() override { host.prepare_loop(); }
  Seconds get_time() override { return host.get_time(); }
  void poll_events() override { host.poll_events(); }
  bool should_close() override { return glfwWindowShouldClose(host.window()); }
  void update(Delta_time dt) override { host.update(dt); }
  void draw_game() override { host.draw_game(); }
  void swap_buffers() override { host.swap_buffers(); }
  void sleep(Seconds delay) override { sleep_then_delay(delay); }

private:
  Port_glfw& host;
};

} // namespace

// The adapter lives on the stack for just this call. Host::exit clears is_run, which ends the loop
// as closing the window does.
void Port_glfw::run() {
  Glfw_loop_platform platform(*this);
  _loop.run(platform, is_run);
}

void Port_glfw::prepare_loop() {
  reset_loop_timing();
  // Without a mapper the list stays as it was.
  if (key_mapper())
    ryx::keys_info = key_mapper()->list();
}
