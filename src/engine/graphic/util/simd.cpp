/*
 * Picks the loop versions once, during static initialisation, from the processor's reported
 * features.
 */
#include "engine/graphic/util/simd.hpp"

namespace {

bool has_avx2_and_bmi() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi");
}

} // namespace

bool graphic::avx2_loops = has_avx2_and_bmi();
