// How a packet of each sample format goes to OpenAL: the buffer format and the sample conversion.
#pragma once

#include <AL/al.h>

#include "engine/sound/audio.hpp"

struct Oal_format {
  // Takes a packet and its sample count over all channels; returns the bytes for OpenAL.
  using Converter = Bytes (*)(Bytes packet, std::size_t count);

  uint channels = 0;
  Audio::Format format = Audio::Format::pcm_float;
  ALenum al_format = 0;
  Converter converter = nullptr;
  uint bytes_per_sample = 0;

  // Converts one decoded packet for alBufferData.
  Bytes convert(Bytes packet) const {
    const std::size_t count = packet.size() / bytes_per_sample;
    return converter(std::move(packet), count);
  }
};

// Float samples to signed 16 bits, clamped to the 16-bit range: 1.0 gives 32767.
Bytes float_to_pcm16(Bytes packet, std::size_t count);

// Throws ryx::Error naming the Audio's path when no format fits its channels and sample format.
cr<Oal_format> find_oal_format(cr<Audio> audio);
