// Whether the drawing loops take their AVX2 versions, and the attribute that compiles those: the
// binary runs on any x86-64, and each such loop keeps a plain version beside it.
#pragma once

namespace graphic {

// Set at start-up when the processor has AVX2 and BMI1; tests clear it to check the plain loops.
extern bool avx2_loops;

} // namespace graphic

#define RYX_AVX2 __attribute__((target("avx2,bmi")))
