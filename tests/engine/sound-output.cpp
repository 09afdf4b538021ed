/*
 * Reads the recorded WAV file into float samples and measures loudness on them. The parser walks
 * the chunks one after another, taking the format from one and the samples from another. The
 * measuring functions go through Wave::level, so a frame counts as loud as soon as one channel is.
 */
#include "sound-output.hpp"

#include <cmath>
#include <cstring>
#include <stdexcept>

#include "support/sound-device.hpp"
#include "util/file/file-reader.hpp"

namespace {

std::uint32_t read_u32(cr<Bytes> bytes, std::size_t at) {
  std::uint32_t value = 0;
  std::memcpy(&value, bytes.data() + at, sizeof(value));
  return value;
}

std::uint16_t read_u16(cr<Bytes> bytes, std::size_t at) {
  std::uint16_t value = 0;
  std::memcpy(&value, bytes.data() + at, sizeof(value));
  return value;
}

} // namespace

float Wave::level(std::size_t frame) const {
  float loudest = 0;
  for (uint channel = 0; channel < channels; ++channel)
    loudest = std::max(loudest, std::abs(samples[frame * channels + channel]));
  return loudest;
}

Wave_device::Wave_device() : _file(play_sound_to_wave_file()) {}

Wave Wave_device::read() const {
  const Bytes file = mem_from_file(_file);
  if (file.size() < 12 || std::memcmp(file.data(), "RIFF", 4) ||
      std::memcmp(file.data() + 8, "WAVE", 4))
    throw std::runtime_error("not a WAV file");
  Wave wave;
  for (std::size_t at = 12; at + 8 <= file.size();) {
    // The declared size is capped to the bytes left, so a length that runs past the end still
    // yields the samples that are there.
    const std::size_t size = std::min<std::size_t>(read_u32(file, at + 4), file.size() - at - 8);
    if (!std::memcmp(file.data() + at, "fmt ", 4)) {
      // The chunk body starts at offset 8, so the channel count is at 8 + 2, the rate at 8 + 4 and
      // the bits per sample at 8 + 14.
      wave.channels = read_u16(file, at + 10);
      if (read_u32(file, at + 12) != Wave::rate || read_u16(file, at + 22) != 16)
        throw std::runtime_error("the WAV file is not 16-bit at 44100 Hz");
    } else if (!std::memcmp(file.data() + at, "data", 4)) {
      for (std::size_t i = 0; i + 1 < size; i += 2)
        wave.samples.push_back(static_cast<std::int16_t>(read_u16(file, at + 8 + i)) / 32'768.f);
    }
    // Chunks are padded to an even length: one of 5 bytes moves on by 8 + 5 + 1 = 14.
    at += 8 + size + size % 2;
  }
  return wave;
}

Sounding find_sound(cr<Wave> wave, float threshold) {
  Sounding span;
  for (std::size_t frame = 0; frame < wave.frames(); ++frame)
    if (wave.level(frame) > threshold) {
      // end is at least 1 once a loud frame was seen, so 0 means none yet and begin is set just
      // once.
      if (span.end == 0)
        span.begin = frame;
      span.end = frame + 1;
    }
  return span;
}

std::size_t longest_quiet_run(cr<Wave> wave, Sounding span, float threshold) {
  std::size_t longest = 0, run = 0;
  for (std::size_t frame = span.begin; frame < span.end; ++frame) {
    run = wave.level(frame) > threshold ? 0 : run + 1;
    longest = std::max(longest, run);
  }
  return longest;
}

float peak_level(cr<Wave> wave, std::size_t begin, std::size_t end) {
  float peak = 0;
  for (std::size_t frame = begin; frame < std::min(end, wave.frames()); ++frame)
    peak = std::max(peak, wave.level(frame));
  return peak;
}
