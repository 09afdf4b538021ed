// Settings of the libraries' own threads that a library reads only as it loads, so they must be
// in the environment before the program starts.
#pragma once

namespace os {

// How long OpenMP's idle workers spin before they sleep (GOMP_SPINCOUNT, in pause instructions of
// some 25 ns): a few tens of microseconds, so that passes run back to back wake nobody, while a
// frame that runs one pass does not keep every worker spinning after it. The library's default
// spins for milliseconds after every pass.
inline constexpr const char* worker_spin_count = "1000";

// How many threads Mesa's software renderer draws with (LP_NUM_THREADS): plenty for the window
// of a palette canvas, where one for every core costs more in waking them than they save.
inline constexpr const char* software_renderer_threads = "4";

// Puts the settings above into the environment where it says nothing about them (OMP_WAIT_POLICY
// or GOMP_SPINCOUNT for the first, LP_NUM_THREADS for the second) and then starts the program
// again with the same arguments. Returns when nothing had to change, or when the restart failed
// (the program then runs with the libraries' defaults).
void restart_with_thread_settings(char** argv);

} // namespace os
