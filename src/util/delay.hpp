// The ways to wait between frames, and the calibration that picks the most exact one.
// A delay of zero or less returns at once.
#pragma once

#include <chrono>
#include <functional>

#include "util/types.hpp"

using Delay_function = void (*)(Seconds);

void std_delay(Seconds delay);         // spins, yielding the processor
void std_delay_nop(Seconds delay);     // spins
void std_sleep_until(Seconds delay);   // sleeps until a steady-clock deadline
void win_sleep(Seconds delay);         // sleeps whole milliseconds
void win_htimer(Seconds delay);        // sleeps in steps of 100 ns
void win_bussy_loop_70(Seconds delay); // sleeps 70%, spins the rest
void win_bussy_loop_92(Seconds delay); // sleeps 92%, spins the rest

// The system sleep under win_sleep, win_htimer and the split functions; tests replace it.
extern void (*delay_system_sleep)(std::chrono::nanoseconds);

// The selected function, and by how much it misses its target.
inline Delay_function delay_timer = win_bussy_loop_92;
inline Str delay_timer_name = "win_bussy_loop_92";
inline Seconds delay_timer_correction = 0;

// The wait between frames: the system sleep for all of the delay but its last `delay_tail`, then
// the selected function for what is left, so that a spinning function spins no longer than the
// tail and a late system sleep is still made up.
void sleep_then_delay(Seconds delay);
inline constexpr Seconds delay_tail = 0.0005;

// Selects a function by name; an unknown name selects "std_delay".
void set_timer(cr<Str> name);

// How long one call of the function really takes.
Seconds measure_delay(Delay_function function, Seconds target);

// Tries every function on the target delay and selects the one with the smallest mean error;
// on a tie the earlier function wins.
void calibrate_delay(Seconds target,
                     cr<std::function<Seconds(Delay_function, Seconds)>> measure = measure_delay);
