// Sounds made in the sound tests, and the decoding of a whole Audio back into samples.
#pragma once

#include "engine/sound/audio.hpp"

using Samples = std::vector<float>; // interleaved over the channels

// A steady sine with 5 ms fades at both ends, the same in every channel.
Samples tone(double seconds, double frequency, uint channels, uint rate, float level = .5f);

// Audio values made as start-up makes them, from files encoded here.
Audio flac_audio(cr<Samples> samples, uint channels, uint rate, uint bits = 16,
                 cr<Str> path = "audio/test.flac");
Audio vorbis_audio(cr<Samples> samples, uint channels, uint rate, cr<Str> path = "audio/test.ogg");

// The sound files of the built resource archive, each under its key.
std::vector<std::pair<Str, Audio>> built_sounds();

// Every packet of a 16-bit or float Audio, as floats in [-1, 1].
Samples decode_all(cr<Audio> audio);
