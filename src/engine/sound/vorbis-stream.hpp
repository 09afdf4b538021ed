// An Ogg Vorbis stream decoded by stb_vorbis straight from bytes in memory.
#pragma once

#include <span>

#include "util/types.hpp"

struct stb_vorbis;

class Vorbis_stream : Non_copyable {
public:
  // The bytes must outlive the stream.
  explicit Vorbis_stream(std::span<const std::uint8_t> data);
  ~Vorbis_stream();

  // False when the bytes hold no Vorbis stream; the rest then gives 0.
  bool is_open() const { return _handle != nullptr; }
  uint channels() const;
  uint frequency() const;
  uint frames() const; // the stream length in frames; 0 when unknown

  // Reads up to `floats` / `channels` frames as interleaved floats; returns the frames read.
  uint read(float* out, uint channels, uint floats);

private:
  stb_vorbis* _handle = nullptr;
};
