// Settings of the libraries' own threads that a library reads only as it loads, so they must be
// in the environment before the program starts.
#pragma once

#include <chrono>

namespace os {

// How long OpenMP's idle workers spin before they sleep: long enough to bridge the main thread's
// own work between the passes of one frame (up to some 15 us, more on a busy machine), so that
// passes run back to back wake nobody, and not much longer, since after a frame's last pass every
// worker spins that long for nothing. The library's default spins for milliseconds.
inline constexpr std::chrono::duration<double, std::micro> worker_spin_time{40};

// GOMP_SPINCOUNT for worker_spin_time: the library spins in pause instructions, which take from
// a few to some 40 ns depending on the processor. At least 1.
long worker_spin_count(std::chrono::duration<double, std::nano> pause);

// How long one pause instruction takes on this processor; zero where there is none to time.
std::chrono::duration<double, std::nano> pause_time();

// How many threads Mesa's software renderer draws with (LP_NUM_THREADS): plenty for the window
// of a palette canvas, where one for every core costs more in waking them than they save.
inline constexpr const char* software_renderer_threads = "4";

// Puts the settings above into the environment where it says nothing about them (OMP_WAIT_POLICY
// or GOMP_SPINCOUNT for the first, LP_NUM_THREADS for the second) and then starts the program
// again with the same arguments. Returns when nothing had to change, or when the restart failed
// (the program then runs with the libraries' defaults).
void restart_with_thread_settings(char** argv);

} // namespace os
