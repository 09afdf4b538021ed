// Packet decoders: each started sound gets its own, which turns the compressed bytes of its Audio
// into packets of interleaved samples in the Audio's format, one OpenAL buffer at a time.
#pragma once

#include "engine/sound/audio.hpp"

class Packet_decoder {
public:
  virtual ~Packet_decoder() = default;

  // The next packet; empty once the data is exhausted. What `count` measures depends on the
  // codec: bytes for raw data, floats over all channels for Vorbis, frames for FLAC.
  virtual Bytes decode(std::uint32_t count) = 0;
};

// Chooses the decoder by the compression. The decoder shares the Audio, so replacing the stored
// sound never frees the bytes under it. Throws ryx::Error for mp3.
Shared<Packet_decoder> make_packet_decoder(Shared<const Audio> audio);
