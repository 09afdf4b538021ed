/*
 * Turns interleaved samples into complete sound files held in memory. For FLAC, floats go through
 * quantize first, and the encoder then writes through callbacks into a Flac_output, which acts as
 * a seekable file. For Vorbis, encode_vorbis feeds the floats in chunks to the analysis, whose
 * packets go into an Ogg stream, whose pages are appended to the result. Both encoders drop
 * samples at the end that do not fill a whole frame.
 */
#include "devkit/audio-encoder.hpp"

#include <FLAC/stream_encoder.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace {

// The write position is kept apart from the size, since the encoder moves back to rewrite the
// header.
struct Flac_output {
  Bytes bytes;
  std::size_t position = 0;
};

FLAC__StreamEncoderWriteStatus on_write(const FLAC__StreamEncoder*, const FLAC__byte buffer[],
                                        std::size_t size, uint32_t, uint32_t, void* client) {
  auto& out = *static_cast<Flac_output*>(client);
  // Grows only for writes past the end; after a seek back the bytes are overwritten and the tail
  // is kept.
  if (out.bytes.size() < out.position + size)
    out.bytes.resize(out.position + size);
  std::memcpy(out.bytes.data() + out.position, buffer, size);
  out.position += size;
  return FLAC__STREAM_ENCODER_WRITE_STATUS_OK;
}

// Seeking lets the encoder write the final sample count into the header.
FLAC__StreamEncoderSeekStatus on_seek(const FLAC__StreamEncoder*, FLAC__uint64 offset,
                                      void* client) {
  static_cast<Flac_output*>(client)->position = offset;
  return FLAC__STREAM_ENCODER_SEEK_STATUS_OK;
}

FLAC__StreamEncoderTellStatus on_tell(const FLAC__StreamEncoder*, FLAC__uint64* offset,
                                      void* client) {
  *offset = static_cast<Flac_output*>(client)->position;
  return FLAC__STREAM_ENCODER_TELL_STATUS_OK;
}

// Header and body lie in separate memory owned by the stream, so they are copied before the next
// page is asked for.
void append_page(Bytes& out, const ogg_page& page) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}

} // namespace

std::vector<std::int32_t> quantize(std::span<const float> samples, uint bits_per_sample) {
  // For 16 bits top is 32767. A sample of 0.5 gives 16383.5, rounded to 16384, while -2 is clamped
  // to -32768.
  const double top = std::ldexp(1.0, static_cast<int>(bits_per_sample) - 1) - 1;
  std::vector<std::int32_t> result(samples.size());
  std::ranges::transform(samples, result.begin(), [&](float sample) {
    return static_cast<std::int32_t>(std::lround(std::clamp(sample * top, -top - 1, top)));
  });
  return result;
}

Bytes encode_flac(std::span<const std::int32_t> samples, uint channels, uint frequency,
                  uint bits_per_sample) {
  const std::unique_ptr<FLAC__StreamEncoder, void (*)(FLAC__StreamEncoder*)> encoder(
      FLAC__stream_encoder_new(), FLAC__stream_encoder_delete);
  Flac_output out;
  // The chain stops at the first refusal. The settings must come before the init, and the finish
  // comes last because it writes out the remaining samples and goes back to the header. The sample
  // count is per channel.
  const bool done =
      encoder && FLAC__stream_encoder_set_channels(encoder.get(), channels) &&
      FLAC__stream_encoder_set_bits_per_sample(encoder.get(), bits_per_sample) &&
      FLAC__stream_encoder_set_sample_rate(encoder.get(), frequency) &&
      FLAC__stream_encoder_set_compression_level(encoder.get(), 5) &&
      FLAC__stream_encoder_init_stream(encoder.get(), on_write, on_seek, on_tell, nullptr, &out) ==
          FLAC__STREAM_ENCODER_INIT_STATUS_OK &&
      FLAC__stream_encoder_process_interleaved(encoder.get(), samples.data(),
                                               static_cast<uint32_t>(samples.size() / channels)) &&
      FLAC__stream_encoder_finish(encoder.get());
  if (!done)
    throw std::runtime_error("the FLAC encoder refused the samples");
  // A member is not moved out by a plain return, which would copy the whole file.
  return std::move(out.bytes);
}

Bytes encode_vorbis(std::span<const float> samples, uint channels, uint frequency) {
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, static_cast<long>(channels), static_cast<long>(frequency),
                             0.4f) != 0) {
    // Only info has been set up so far, and C structures need clearing by hand before the throw.
    vorbis_info_clear(&info);
    throw std::runtime_error("the Vorbis encoder refused the format");
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  // A fixed serial number keeps it from making equal input give different files.
  ogg_stream_init(&stream, 1);

  Bytes out;
  ogg_page page;
  ogg_packet header, header_comment, header_code;
  vorbis_analysis_headerout(&dsp, &comment, &header, &header_comment, &header_code);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &header_comment);
  ogg_stream_packetin(&stream, &header_code);
  // Flushing forces the three headers out even when the page is not full, so the audio starts on a
  // fresh page.
  while (ogg_stream_flush(&stream, &page))
    append_page(out, page);

  // Moves everything the analysis has ready into out. One block may give no packet or several, and
  // pageout holds back a page until it is filled.
  const auto drain = [&] {
    ogg_packet packet;
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page))
          append_page(out, page);
      }
    }
  };
  constexpr std::size_t chunk = 4096;
  const std::size_t frames = samples.size() / channels;
  // With 10000 frames the chunks are 4096, 4096 and 1808.
  for (std::size_t start = 0; start < frames; start += chunk) {
    const std::size_t count = std::min(chunk, frames - start);
    // The library wants one array per channel. In stereo, frame 4097 of channel 1 comes from
    // samples[8195].
    float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
    for (std::size_t i = 0; i < count; ++i)
      for (uint channel = 0; channel < channels; ++channel)
        buffer[channel][i] = samples[(start + i) * channels + channel];
    vorbis_analysis_wrote(&dsp, static_cast<int>(count));
    drain();
  }
  // A count of zero marks the end of the input, which lets the drain fetch the last blocks; the
  // flush then writes the unfilled page.
  vorbis_analysis_wrote(&dsp, 0);
  drain();
  while (ogg_stream_flush(&stream, &page))
    append_page(out, page);

  // Taken down in reverse order, because the block refers to dsp and dsp to info.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
}
