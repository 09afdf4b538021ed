// The process-wide state of the window and the host.
#include "port/glfw3/glfw-errors.hpp"
#include "port/host/host.hpp"
#include "support/process-state.hpp"

namespace {

const Process_state_list window_state(State_layer::window, [] {
  return Restorers{
      kept(ryx::find_launch_dir),
      kept(ryx::second_instance),
      port::forget_glfw_errors,
  };
});

} // namespace
