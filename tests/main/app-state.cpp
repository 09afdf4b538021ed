// The process-wide state of the application shell.
#include "main/app/start-up.hpp"
#include "support/process-state.hpp"

namespace {

const Process_state_list app_state(State_layer::app, [] {
  return Restorers{
      kept(ryx::exe_sha256),
      kept(ryx::resources_sha256),
  };
});

} // namespace
