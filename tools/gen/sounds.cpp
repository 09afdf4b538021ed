// The game's sounds, synthesised: glass-ball hits, interface blips and plucked guitar notes as
// 16-bit mono FLAC, and a stereo drone as Ogg Vorbis.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "devkit/audio-encoder.hpp"
#include "devkit/tool.hpp"

namespace {

constexpr uint rate = 44'100;
constexpr double tau = 2 * std::numbers::pi;

using Samples = std::vector<float>;

Samples silence(double seconds, uint channels = 1) {
  return Samples(static_cast<std::size_t>(seconds * rate) * channels);
}

double time_of(std::size_t frame) { return static_cast<double>(frame) / rate; }

// Noise in [-1, 1) that is the same on every machine.
class Noise {
public:
  explicit Noise(std::uint32_t seed) : _engine(seed) {}
  float next() { return static_cast<float>(_engine() - 1) / 1'073'741'823.f - 1; }

private:
  std::minstd_rand _engine;
};

// Makes a sound safe to play: no offset, a soft start, an end at exactly zero, the given peak.
void finish(Samples& samples, uint channels, float peak, double fade_in, double fade_out) {
  const std::size_t frames = samples.size() / channels;
  for (uint channel = 0; channel < channels; ++channel) {
    double mean = 0;
    for (std::size_t i = 0; i < frames; ++i)
      mean += samples[i * channels + channel];
    mean /= static_cast<double>(frames);
    for (std::size_t i = 0; i < frames; ++i)
      samples[i * channels + channel] -= static_cast<float>(mean);
  }
  const auto in = static_cast<double>(fade_in * rate), out = static_cast<double>(fade_out * rate);
  for (std::size_t i = 0; i < frames; ++i) {
    const double from_end = static_cast<double>(frames - 1 - i);
    const double gain = std::min({1.0, i / in, from_end / out});
    for (uint channel = 0; channel < channels; ++channel)
      samples[i * channels + channel] *= static_cast<float>(gain * gain);
  }
  float loudest = 0;
  for (const float sample : samples)
    loudest = std::max(loudest, std::abs(sample));
  if (loudest > 0)
    for (float& sample : samples)
      sample *= peak / loudest;
}

// A struck glass ball: a few inharmonic partials that die away, the highest first.
Samples glass_hit(double base, std::uint32_t seed) {
  struct Partial {
    double ratio, level, decay;
  };
  constexpr Partial partials[]{
      {1, 1, .32}, {1.004, .6, .28}, {2.76, .45, .16}, {5.40, .22, .08}, {8.93, .1, .04}};
  Samples samples = silence(.6);
  Noise noise(seed);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double t = time_of(i);
    double value = 0;
    for (const Partial& partial : partials)
      if (base * partial.ratio < 18'000) // nothing near the Nyquist frequency
        value +=
            partial.level * std::exp(-t / partial.decay) * std::sin(tau * base * partial.ratio * t);
    value += .3 * noise.next() * std::exp(-t / .002); // the tap itself
    samples[i] = static_cast<float>(value);
  }
  finish(samples, 1, .7f, .001, .02);
  return samples;
}

// A tone gliding from one pitch to another while it fades.
Samples blip(double seconds, double from, double to, double decay) {
  Samples samples = silence(seconds);
  double phase = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double t = time_of(i);
    phase += tau * (from + (to - from) * t / seconds) / rate;
    samples[i] =
        static_cast<float>(std::exp(-t / decay) * (std::sin(phase) + .25 * std::sin(2 * phase)));
  }
  finish(samples, 1, .6f, .002, .01);
  return samples;
}

// A plucked string (Karplus-Strong): the shape of a string pulled a quarter along its length,
// with a little soft noise, circulating in a damped delay line. Each sample is averaged with the
// one after it, which makes the loop half a sample shorter than the line.
Samples guitar_note(double frequency, std::uint32_t seed) {
  Samples samples = silence(1.4);
  const auto period = static_cast<std::size_t>(std::lround(rate / frequency + .5));
  Samples line(period);
  Noise noise(seed);
  float soft = 0, softer = 0;
  for (std::size_t i = 0; i < period; ++i) {
    const double along = static_cast<double>(i) / static_cast<double>(period);
    const double pulled = along < .25 ? along / .25 : (1 - along) / .75;
    soft += .3f * (noise.next() - soft);
    softer += .3f * (soft - softer);
    line[i] = static_cast<float>(pulled - .5) + .3f * softer; // the pulled shape averages .5
  }
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const std::size_t at = i % period;
    const float next = line[(at + 1) % period];
    samples[i] = line[at];
    line[at] = .996f * .5f * (line[at] + next);
  }
  finish(samples, 1, .7f, .003, .08);
  return samples;
}

// Two slowly beating low tones, one pair to each side.
Samples drone() {
  Samples samples = silence(2, 2);
  for (std::size_t i = 0; i < samples.size() / 2; ++i) {
    const double t = time_of(i);
    samples[2 * i] = static_cast<float>(std::sin(tau * 110 * t) + .5 * std::sin(tau * 220.5 * t));
    samples[2 * i + 1] =
        static_cast<float>(std::sin(tau * 110.3 * t) + .5 * std::sin(tau * 165 * t));
  }
  finish(samples, 2, .5f, .3, .5);
  return samples;
}

void write_flac(cr<Str> path, cr<Samples> samples) {
  write_file(path, encode_flac(quantize(samples, 16), 1, rate, 16));
}

} // namespace

int main(int argc, char** argv) {
  return run_generator(argc, argv, [](cr<Str> root) {
    const Str audio = root + "audio/sfx/";
    const double glass_pitches[]{2350, 2780, 3120, 3560};
    for (int i = 0; i < 4; ++i)
      write_flac(audio + "hit/glass/" + std::to_string(i + 1) + ".flac",
                 glass_hit(glass_pitches[i], 17 + i));

    write_flac(audio + "UI/close.flac", blip(.18, 880, 440, .06));
    write_flac(audio + "UI/select 2.flac", blip(.06, 1500, 1400, .02));

    // E minor pentatonic from E3 up two octaves.
    const double notes[]{164.81, 196.00, 220.00, 246.94, 293.66, 329.63,
                         392.00, 440.00, 493.88, 587.33, 659.26};
    for (int i = 0; i < 11; ++i)
      write_flac(audio + "UI/Darvel guitar/" + std::to_string(i + 1) + ".flac",
                 guitar_note(notes[i], 101 + i));

    write_file(root + "audio/music/drone.ogg", encode_vorbis(drone(), 2, rate));
  });
}
