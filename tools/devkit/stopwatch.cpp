/*
 * Installs a get_time hook whose closure owns its stopwatch.
 */
#include "devkit/stopwatch.hpp"

#include "engine/window/hooks.hpp"

void start_steady_game_clock() {
  ryx::get_time = [watch = Stopwatch()] { return watch.seconds(); };
}
