// A FLAC stream decoded by libFLAC straight from bytes in memory.
// Samples come out scaled as dr_flac scales them: left-aligned to 32 bits, then cut or divided.
#pragma once

#include <optional>
#include <span>

#include "util/types.hpp"

class Flac_stream : Non_copyable {
public:
  struct Info {
    uint channels = 0;
    uint frequency = 0;
    uint bits_per_sample = 0;
    std::uint64_t frames = 0; // 0 when the header does not know
  };

  // The bytes must outlive the stream.
  explicit Flac_stream(std::span<const std::uint8_t> data);
  ~Flac_stream();

  // Empty when the bytes hold no FLAC stream header.
  cr<std::optional<Info>> info() const;

  // Read up to `frames` frames of interleaved samples; return the frames read, 0 at the end.
  std::size_t read_s16(std::int16_t* out, std::size_t frames);
  std::size_t read_f32(float* out, std::size_t frames); // in [-1, 1)

  struct State; // what libFLAC's callbacks work on

private:
  Unique<State> _state;

  template <class Sample, class Convert>
  std::size_t read(Sample* out, std::size_t frames, Convert convert);
};
