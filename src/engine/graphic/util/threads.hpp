// When and how whole-image passes start threads: on small images the calling thread does the
// whole pass, because starting threads would cost more than it saves.
#pragma once

#include <omp.h>

#include <algorithm>

namespace graphic {

// Passes over fewer pixels than this run on one thread (a few also at exactly this many).
inline constexpr int small_image_pixels = 4096;

// The team of a parallel pass: the default thread count, but no more threads than the cores that
// other programs leave free, so that a busy machine slows the passes down in proportion instead
// of making every pass wait for threads that get no core, and no more than the running game's
// frames need (team-fit.hpp). Give it to every parallel region as
// `num_threads(graphic::pass_threads())`.
int pass_threads();

// The part of `count` items that one thread takes under the static schedule: contiguous blocks
// in thread order, the first count % threads threads taking one item more.
struct Static_block {
  int first, count;
};

constexpr Static_block static_block(int count, int thread, int threads) {
  const int share = count / threads, extra = count % threads;
  return {thread * share + std::min(thread, extra), share + (thread < extra ? 1 : 0)};
}

// body(first, count) on every thread's static block of `count` items; on the calling thread
// alone unless `parallel`.
void for_static_blocks(int count, bool parallel, auto body) {
#pragma omp parallel if (parallel) num_threads(pass_threads())
  {
    const Static_block block = static_block(count, omp_get_thread_num(), omp_get_num_threads());
    body(block.first, block.count);
  }
}

} // namespace graphic
