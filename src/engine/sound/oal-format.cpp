/*
 * Maps a sound's channel count and sample format to a table row with the OpenAL format and the
 * function that converts decoded packets for it. Float samples become 16-bit; the integer formats
 * pass unchanged.
 */
#include "engine/sound/oal-format.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "util/error.hpp"
#include "util/text.hpp"

namespace {

Bytes copy_samples(Bytes packet, std::size_t) { return packet; }

} // namespace

Bytes float_to_pcm16(Bytes packet, std::size_t count) {
  // Limits the count to whole floats in the packet: 10 bytes hold two, whatever the caller asked
  // for.
  count = std::min(count, packet.size() / sizeof(float));
  Bytes result(count * sizeof(std::int16_t));
  for (std::size_t i = 0; i < count; ++i) {
    float value = 0;
    std::memcpy(&value, packet.data() + i * sizeof(float), sizeof(float));
    // NaN becomes silence, since clamp would let it through and its conversion to an integer is
    // undefined. Values beyond full scale are held at the limits: 1.5 gives 32,767.
    const float scaled =
        std::isnan(value) ? 0.f : std::clamp(value * 32'767.f, -32'768.f, 32'767.f);
    const auto sample = static_cast<std::int16_t>(scaled);
    std::memcpy(result.data() + i * sizeof(sample), &sample, sizeof(sample));
  }
  return result;
}

cr<Oal_format> find_oal_format(cr<Audio> audio) {
  using enum Audio::Format;
  // Static, so the returned reference stays valid after the call.
  static const std::vector<Oal_format> formats{
      {1, pcm_float, AL_FORMAT_MONO16, float_to_pcm16, 4},
      {1, pcm_16, AL_FORMAT_MONO16, copy_samples, 2},
      {1, pcm_8, AL_FORMAT_MONO8, copy_samples, 1},
      {2, pcm_float, AL_FORMAT_STEREO16, float_to_pcm16, 4},
      {2, pcm_16, AL_FORMAT_STEREO16, copy_samples, 2},
      {2, pcm_8, AL_FORMAT_STEREO8, copy_samples, 1},
  };
  const auto found = std::ranges::find_if(formats, [&](cr<Oal_format> row) {
    return row.channels == audio.channels && row.format == audio.format;
  });
  // More than two channels, or none, match no row and end here.
  if (found == formats.end())
    throw ryx::Error("not finded OAL format for sound " + in_quotes(audio.path()));
  return *found;
}
