// One sound file in memory, still compressed, with the header facts that playback needs.
#pragma once

#include "util/resource.hpp"

class Audio : public Resource {
public:
  // The numbers appear in the debug log.
  enum class Compression : std::uint32_t { raw = 0, opus = 1, mp3 = 2, flac = 3, vorbis = 4 };
  // What the decoder produces: 32-bit float, signed 16-bit, or 8-bit as OpenAL takes it.
  enum class Format : std::uint32_t { pcm_float = 0, pcm_16 = 1, pcm_8 = 2 };

  Compression compression = Compression::raw;
  Format format = Format::pcm_float;
  uint channels = 0;
  uint samples = 0;   // frames (samples per channel); the byte count for raw data
  uint frequency = 0; // Hz
  Bytes data;         // the whole file as read

  using Resource::Resource;
};
