// What the sound tests hear: OpenAL Soft's wave writer stands in for a sound device, and the
// WAV file it writes is read back and measured.
#pragma once

#include "util/types.hpp"

// Interleaved stereo samples in [-1, 1] at 44100 Hz.
struct Wave {
  static constexpr uint rate = 44'100;
  uint channels = 0;
  std::vector<float> samples;

  std::size_t frames() const { return channels ? samples.size() / channels : 0; }
  // The loudest channel of one frame.
  float level(std::size_t frame) const;
  double seconds(std::size_t frames) const { return static_cast<double>(frames) / rate; }
};

// The devices opened from now on write into a fresh WAV file.
class Wave_device {
public:
  Wave_device();

  // The file written so far; complete once the device is closed.
  Wave read() const;

private:
  Str _file;
};

// Where the sound is: the first and the one-past-last frame above the threshold, or {0, 0}.
struct Sounding {
  std::size_t begin = 0;
  std::size_t end = 0;
};
Sounding find_sound(cr<Wave> wave, float threshold = .01f);

// The longest run of frames at or below the threshold inside [begin, end).
std::size_t longest_quiet_run(cr<Wave> wave, Sounding span, float threshold = .01f);

// The loudest frame level in [begin, end).
float peak_level(cr<Wave> wave, std::size_t begin, std::size_t end);
