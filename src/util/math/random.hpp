// The program-wide random generators. One seed gives the same sequences on every machine.
#pragma once

#include "util/math/vec.hpp"

// Seeds every generator; 0 stands for 97997. Not while a parallel loop runs.
void set_rnd_seed(std::uint32_t seed);
std::uint32_t get_rnd_seed();
// Puts every generator back as the program starts, unseeded; for tests that share a process.
void reset_rnd_generators();

// Locked generators: safe inside parallel loops.
std::uint32_t rndu_raw();                                 // 1..2147483646
std::uint32_t rndu(std::uint32_t min, std::uint32_t max); // [min, max]
int rndi(int min, int max);                               // [min, max]
real rndr(real min, real max);                            // [min, max)
// Steps the enemies' own minstd generator and gives its new state; they take the lowest bit.
std::uint32_t enemy_random_state();

// Unlocked generators: one thread at a time.
std::uint32_t rndu_fast();                // 1..2147483646
std::uint32_t rndu_fast_b();              // the same from a second engine
std::uint8_t rndb_fast();                 // cycles through 256 fixed bytes
real rndr_max(real max);                  // [0, max); 0 unless max is positive
real rndr_fast();                         // [0, 1) in steps of 1/32767
real rndr_fast_range(real min, real max); // [min, max)
real rndr_fast_max(real max);             // [0, max)
Vec rand_unit_vec();
