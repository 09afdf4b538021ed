// Stream blur: a cheap one-dimensional blur along the pixel stream, rows not respected, so near
// the end of a row the neighbours are the first pixels of the next.
#include <climits>

#include "engine/graphic/epge/effect-texts.hpp"
#include "engine/graphic/epge/registry.hpp"
#include "engine/graphic/image/color-table.hpp"
#include "engine/graphic/util/threads.hpp"

namespace epge {

class Epge_fast_hblur : public Base {
public:
  Str name() const override { return "fast_hblur"; }
  utf32 localized_name() const override { return effect_text("fast_hblur", "name"); }
  utf32 localized_desc() const override { return effect_text("fast_hblur", "desc"); }

  // A power below 1 from the file acts as 1.
  void apply(Image& frame) override {
    const std::int64_t n = frame.size, p = std::max(power, 1);
    switch (mode) {
      case 1:
        if (p < n)
          smear(frame, static_cast<int>(p), 0);
        return;
      case 2:
        if (2 * p < n)
          smear(frame, static_cast<int>(p), static_cast<int>(p));
        return;
      case 3:
        if (2 * p < n)
          box_blur(frame, static_cast<int>(p));
        return;
      default:
        if (p < n)
          cascade(frame, static_cast<int>(p));
        return;
    }
  }

  std::vector<Shared<Param>> params() override {
    const auto desc_of = [](std::string_view id) { return param_text("fast_hblur", id, "desc"); };
    const auto name_of = [](std::string_view id) { return param_text("fast_hblur", id, "name"); };
    const utf32 power_desc = desc_of("power"), mode_desc = desc_of("mode");
    return {std::make_shared<Param_int>("power", name_of("power"), power_desc, &power, 7, 1, 1, 2),
            std::make_shared<Param_int>("mode", name_of("mode"), mode_desc, &mode, 3, 0, 1, 2)};
  }

private:
  int power = 2; // neighbours on each side
  int mode = 1;
  Image frame_copy;

  // Mode 0 reads only pixels that the serial order has not changed yet, so every pixel comes
  // from the unchanged frame: the same on any number of threads.
  void cascade(Image& frame, int p) {
    frame_copy.init(frame.w, frame.h);
    copy_pixels(frame_copy, frame);
    const std::uint8_t* avr = table_avr.data();
    const auto* in = reinterpret_cast<const std::uint8_t*>(frame_copy.data());
    auto* out = reinterpret_cast<std::uint8_t*>(frame.data());
    const int end = frame.size - p;
#pragma omp parallel for schedule(static) num_threads(graphic::pass_threads())
    for (int i = 0; i < end; ++i) {
      std::uint8_t d = in[i];
      for (int k = i + 1; k <= i + p; ++k)
        d = avr[in[k] << 8 | d];
      out[i] = d;
    }
  }

  // Modes 1 and 2 change the pixels they read, `back` before and p after each i. The steps are
  // cut into a fixed number of chunks; the threads run the steps of each chunk that touch
  // nothing of another chunk, and the others, near the borders, then run on one thread in order.
  // So no pixel is written by two threads at once, and the picture is the same on any number of
  // threads.
  void smear(Image& frame, int p, int back) {
    auto* px = reinterpret_cast<std::uint8_t*>(frame.data());
    const std::uint8_t* avr = table_avr.data();
    const auto step = [&](int i) {
      for (int k = i - back; k <= i + p; ++k)
        if (k != i || back != 0) {
          const std::uint8_t d = avr[px[k] << 8 | px[i]];
          px[i] = d;
          px[k] = d;
        }
    };
    const int first = back, end = frame.size - p;
    const std::int64_t count = end - first;
    const int chunks = static_cast<int>(std::clamp<std::int64_t>(count / 4096, 1, 64));
    _chunks.resize(chunks);
    for (int c = 0; c < chunks; ++c) {
      Chunk& chunk = _chunks[c];
      chunk.from = first + static_cast<int>(count * c / chunks);
      chunk.to = first + static_cast<int>(count * (c + 1) / chunks);
      chunk.inner_from = c == 0 ? chunk.from : std::min(chunk.from + back, chunk.to);
      chunk.inner_to = c == chunks - 1 ? chunk.to : std::max(chunk.to - p, chunk.inner_from);
    }
    // Each step waits for the one before, so a thread runs four chunks in step with each other.
    constexpr int lanes = 8;
    const int groups = (chunks + lanes - 1) / lanes;
#pragma omp parallel for schedule(static) num_threads(graphic::pass_threads())
    for (int g = 0; g < groups; ++g) {
      const int first_chunk = g * lanes, in_group = std::min(lanes, chunks - first_chunk);
      int together = INT_MAX;
      for (int l = 0; l < in_group; ++l) {
        const Chunk& chunk = _chunks[first_chunk + l];
        together = std::min(together, chunk.inner_to - chunk.inner_from);
      }
      for (int j = 0; j < together; ++j)
        for (int l = 0; l < in_group; ++l)
          step(_chunks[first_chunk + l].inner_from + j);
      for (int l = 0; l < in_group; ++l) {
        const Chunk& chunk = _chunks[first_chunk + l];
        for (int i = chunk.inner_from + together; i < chunk.inner_to; ++i)
          step(i);
      }
    }
    for (const Chunk& chunk : _chunks) {
      for (int i = chunk.from; i < chunk.inner_from; ++i)
        step(i);
      for (int i = chunk.inner_to; i < chunk.to; ++i)
        step(i);
    }
  }

  // Mode 3: every pixel the mean brightness of its 2p + 1 neighbourhood in the frame as it came,
  // in grey.
  void box_blur(Image& frame, int p);

  // A share of the steps of modes 1 and 2, and the part of it that runs beside the others.
  struct Chunk {
    int from = 0, to = 0, inner_from = 0, inner_to = 0;
  };
  std::vector<Chunk> _chunks;
  std::vector<real> _brightness; // of the frame before mode 3 changes it
};

void Epge_fast_hblur::box_blur(Image& frame, int p) {
  const int n = frame.size;
  _brightness.resize(n);
  real* brightness = _brightness.data();
  const Pal8* in = frame.data();
#pragma omp parallel for schedule(static) num_threads(graphic::pass_threads())
  for (int i = 0; i < n; ++i)
    brightness[i] = pal8_brightness[in[i]];

  // Each pixel adds its 2p + 1 values from the left, as one sum would; runs of pixels add
  // side by side.
  const auto c = static_cast<real>(1.0 / (2.0 * p + 1));
  constexpr int run = 1024;
  const int first = p, end = n - p;
  Pal8* out = frame.data();
#pragma omp parallel for schedule(static) num_threads(graphic::pass_threads())
  for (int start = first; start < end; start += run) {
    const int count = std::min(run, end - start);
    real sums[run];
    std::fill_n(sums, count, real{0});
    for (int k = -p; k <= p; ++k) {
      const real* from = brightness + start + k;
      for (int j = 0; j < count; ++j)
        sums[j] += from[j];
    }
    for (int j = 0; j < count; ++j)
      out[start + j] = pal8_from_brightness(sums[j] * c, Pal8::black);
  }
}

namespace {

[[maybe_unused]] const bool registered = (add_epge<Epge_fast_hblur>(), true);

} // namespace

} // namespace epge
