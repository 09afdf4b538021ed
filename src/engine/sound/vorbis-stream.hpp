// An Ogg Vorbis stream decoded by libvorbisfile straight from bytes in memory.
#pragma once

#include <span>

#include "util/types.hpp"

class Vorbis_stream : Non_copyable {
public:
  // The bytes must outlive the stream.
  explicit Vorbis_stream(std::span<const std::uint8_t> data);
  ~Vorbis_stream();

  // False when the bytes hold no usable Vorbis stream (no channels, no sample rate, a damaged
  // header); the rest then gives 0.
  bool is_open() const { return _file != nullptr; }
  uint channels() const { return _channels; }
  uint frequency() const { return _frequency; }
  uint frames() const { return _frames; } // the stream length in frames; 0 when unknown

  // Reads up to `floats` / `channels` frames as interleaved floats; returns the frames read.
  // A chained stream part with another channel count or rate ends the stream.
  uint read(float* out, uint channels, uint floats);

private:
  struct File; // the decoder and its read position in the bytes

  Unique<File> _file;
  uint _channels = 0;
  uint _frequency = 0;
  uint _frames = 0;
};
