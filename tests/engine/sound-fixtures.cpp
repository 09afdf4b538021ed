/*
 * Builds test sounds and decodes them back. A generated tone is encoded to a FLAC or Ogg Vorbis
 * file in memory and passed through the engine's own loader, so tests get an Audio with real
 * headers and encoded bytes. decode_all runs the other way and joins a decoder's packets into one
 * run of floats. built_sounds loads the packed archive instead of generating anything.
 */
#include "sound-fixtures.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "devkit/audio-encoder.hpp"
#include "engine/sound/audio-loader.hpp"
#include "engine/sound/packet-decoder.hpp"
#include "engine/sound/sound-loading.hpp"
#include "port/os/executable.hpp"
#include "util/file/archive.hpp"

Samples tone(double seconds, double frequency, uint channels, uint rate, float level) {
  // Rounds down: .25 s at 22,050 Hz is 5,512 frames.
  const auto frames = static_cast<std::size_t>(seconds * rate);
  const double fade = .005 * rate;
  Samples samples(frames * channels);
  for (std::size_t i = 0; i < frames; ++i) {
    // Rises from 0 over the first 5 ms and is back at 0 on the last frame. At 44,100 Hz fade is
    // 220.5, so frame 110 is scaled by about .5.
    const double edge =
        std::min({1.0, static_cast<double>(i) / fade, static_cast<double>(frames - 1 - i) / fade});
    const double value = level * edge * std::sin(2 * std::numbers::pi * frequency * i / rate);
    for (uint channel = 0; channel < channels; ++channel)
      samples[i * channels + channel] = static_cast<float>(value);
  }
  return samples;
}

Audio flac_audio(cr<Samples> samples, uint channels, uint rate, uint bits, cr<Str> path) {
  return load_audio_from_memory(
      File(encode_flac(quantize(samples, bits), channels, rate, bits), path));
}

Audio vorbis_audio(cr<Samples> samples, uint channels, uint rate, cr<Str> path) {
  return load_audio_from_memory(File(encode_vorbis(samples, channels, rate), path));
}

Samples decode_all(cr<Audio> audio) {
  const auto decoder = make_packet_decoder(std::make_shared<const Audio>(audio));
  Samples result;
  for (Bytes packet = decoder->decode(16'384); !packet.empty(); packet = decoder->decode(16'384)) {
    if (audio.format == Audio::Format::pcm_16) {
      std::vector<std::int16_t> values(packet.size() / 2);
      std::memcpy(values.data(), packet.data(), packet.size());
      // Dividing by 32,768 makes -32,768 exactly -1; 32,767 ends just under 1.
      for (const std::int16_t value : values)
        result.push_back(value / 32'768.f);
    } else {
      // The old size is where the new packet goes, so it has to be read before the resize.
      const std::size_t start = result.size();
      result.resize(start + packet.size() / 4);
      std::memcpy(result.data() + start, packet.data(), packet.size());
    }
  }
  return result;
}

std::vector<std::pair<Str, Audio>> built_sounds() {
  // Joined without a separator, so the directory has to end in one.
  const Archive archive(os::executable_dir() + "../resources.zip");
  std::vector<std::pair<Str, Audio>> sounds;
  for (cr<Str> name : archive.get_all_names(false))
    if (is_audio_file(name))
      sounds.emplace_back(sound_key(name), load_audio_from_memory(archive.get_file(name)));
  return sounds;
}
