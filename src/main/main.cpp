/*
 * Applies the thread settings before any game object exists, then returns the game's exit code.
 */
#include "main/app/entry.hpp"
#include "port/os/thread-settings.hpp"

int main(int argc, char** argv) {
  os::restart_with_thread_settings(argv);
  return run_game(argc, argv);
}
