// Sound files made in memory, for the sound generator and the tests: FLAC through libFLAC,
// Ogg Vorbis through libvorbis. Samples are interleaved over the channels.
#pragma once

#include <span>

#include "util/types.hpp"

// Floats in [-1, 1] as integers of the given width, rounded and clamped.
std::vector<std::int32_t> quantize(std::span<const float> samples, uint bits_per_sample);

// Throw std::runtime_error when the encoder refuses the input.
Bytes encode_flac(std::span<const std::int32_t> samples, uint channels, uint frequency,
                  uint bits_per_sample);
Bytes encode_vorbis(std::span<const float> samples, uint channels, uint frequency);
