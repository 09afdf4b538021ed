#include "engine/sound/vorbis-stream.hpp"

#include <climits>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

Vorbis_stream::Vorbis_stream(std::span<const std::uint8_t> data) {
  if (data.empty() || data.size() > INT_MAX)
    return;
  int error = 0;
  _handle = stb_vorbis_open_memory(data.data(), static_cast<int>(data.size()), &error, nullptr);
}

Vorbis_stream::~Vorbis_stream() {
  if (_handle)
    stb_vorbis_close(_handle);
}

uint Vorbis_stream::channels() const {
  return _handle ? static_cast<uint>(stb_vorbis_get_info(_handle).channels) : 0;
}

uint Vorbis_stream::frequency() const {
  return _handle ? stb_vorbis_get_info(_handle).sample_rate : 0;
}

uint Vorbis_stream::frames() const {
  return _handle ? stb_vorbis_stream_length_in_samples(_handle) : 0;
}

uint Vorbis_stream::read(float* out, uint channels, uint floats) {
  if (!_handle || channels == 0 || floats < channels)
    return 0;
  return static_cast<uint>(stb_vorbis_get_samples_float_interleaved(
      _handle, static_cast<int>(channels), out, static_cast<int>(floats / channels * channels)));
}
