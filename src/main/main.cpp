// Stands in for the game until it is assembled: starts the log where the game keeps it and leaves.
#include "engine/paths.hpp"
#include "port/os/executable.hpp"
#include "util/log.hpp"

int main() {
  launch_dir = os::executable_dir();
  ryx::reopen_log_file(launch_dir + ryx::path::log_file);
  ryx::log_info() << "the game is not assembled yet";
}
