/*
 * Copies a sparse grid of pixels from each frame into a kept buffer, shifts the grid for the next
 * call and then overwrites the frame with the buffer.
 */
#include "engine/graphic/util/interlacer.hpp"

#include <algorithm>

struct Interlacer::Impl {
  // Both must be at least 1, as they are the loop steps in `process`.
  std::uint32_t period_x, period_y;
  std::uint32_t phase_x = 0, phase_y = 0;
  Image buffer;
};

Interlacer::Interlacer(std::uint32_t period_x, std::uint32_t period_y, int w, int h)
    : _impl(std::make_shared<Impl>(
          Impl{.period_x = period_x, .period_y = period_y, .buffer = Image(w, h, Pal8::black)})) {}

int Interlacer::w() const { return _impl->buffer.w; }
int Interlacer::h() const { return _impl->buffer.h; }

void Interlacer::process(Image& frame) {
  Impl& state = *_impl;
  Image& buffer = state.buffer;
  if (frame.w != buffer.w || frame.h != buffer.h || frame.empty())
    return;
  // Only the refreshed pixels are visited; 64-bit steps, as a period may reach 2^31.
  for (std::int64_t y = state.phase_y; y < frame.h; y += state.period_y) {
    const Pal8* in = frame.row(static_cast<int>(y));
    Pal8* out = buffer.row(static_cast<int>(y));
    // With a period of 1, phase_x stays 0 and the whole row is due.
    if (state.period_x == 1) {
      std::copy_n(in, frame.w, out);
      continue;
    }
    for (std::int64_t x = state.phase_x; x < frame.w; x += state.period_x)
      out[x] = in[x];
  }
  // Periods 2 and 3 give the phases (0, 0), (1, 0), (0, 1), (1, 1), (0, 2), (1, 2), then start
  // over.
  if (++state.phase_x >= state.period_x) {
    state.phase_x = 0;
    state.phase_y = (state.phase_y + 1) % state.period_y;
  }
  copy_pixels(frame, buffer);
}
