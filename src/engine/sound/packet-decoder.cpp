/*
 * Turns the stored bytes of one Audio into successive packets of samples, with one decoder class
 * for each way the bytes are packed. The factory at the end picks the class, and each decoder
 * keeps its own read position, so several sounds can play the same Audio independently. The raw,
 * Vorbis and FLAC decoders hold the Audio by shared pointer for as long as they read its bytes.
 */
#include "engine/sound/packet-decoder.hpp"

#include <algorithm>

#include "engine/sound/flac-stream.hpp"
#include "engine/sound/vorbis-stream.hpp"
#include "util/error.hpp"

namespace {

// `count` is in samples over all channels, not frames, so callers multiply by the channel count.
// Only that many are copied, which drops the unused tail after a short read.
template <class Sample>
Bytes as_bytes(const std::vector<Sample>& samples, std::size_t count) {
  const auto* first = reinterpret_cast<const std::uint8_t*>(samples.data());
  return {first, first + count * sizeof(Sample)};
}

// Raw packets are always `count` bytes; the last one is padded with zeros.
class Packet_decoder_raw final : public Packet_decoder {
public:
  explicit Packet_decoder_raw(Shared<const Audio> audio) : _audio(std::move(audio)) {}

  Bytes decode(std::uint32_t count) override {
    const std::size_t n = std::min<std::size_t>(count, _audio->data.size() - _position);
    if (n == 0)
      return {};
    // With `count` 16384 and 1000 bytes left, `n` is 1000 and the other 15384 bytes stay zero.
    Bytes packet(count);
    std::copy_n(_audio->data.begin() + static_cast<std::ptrdiff_t>(_position), n, packet.begin());
    _position += n;
    return packet;
  }

private:
  Shared<const Audio> _audio;
  std::size_t _position = 0;
};

class Packet_decoder_vorbis final : public Packet_decoder {
public:
  explicit Packet_decoder_vorbis(Shared<const Audio> audio)
      : _audio(std::move(audio)), _stream(_audio->data) {}

  Bytes decode(std::uint32_t count) override {
    std::vector<float> floats(count);
    const uint frames = _stream.read(floats.data(), _audio->channels, count);
    return as_bytes(floats, std::size_t{frames} * _audio->channels);
  }

private:
  // Must stay declared before `_stream`: members are initialised in this order, and the stream is
  // built from the bytes that `_audio` holds.
  Shared<const Audio> _audio;
  Vorbis_stream _stream;
};

class Packet_decoder_flac final : public Packet_decoder {
public:
  explicit Packet_decoder_flac(Shared<const Audio> audio)
      : _audio(std::move(audio)), _stream(_audio->data) {}

  Bytes decode(std::uint32_t count) override {
    const std::size_t channels = _audio->channels;
    switch (_audio->format) {
      case Audio::Format::pcm_16: {
        // `count` is in frames here: 16384 stereo frames need 32768 samples, or 65536 bytes of
        // output.
        std::vector<std::int16_t> samples(count * channels);
        return as_bytes(samples, _stream.read_s16(samples.data(), count) * channels);
      }
      case Audio::Format::pcm_float: {
        std::vector<float> samples(count * channels);
        return as_bytes(samples, _stream.read_f32(samples.data(), count) * channels);
      }
      default: throw ryx::Error("unknown FLAC sample format");
    }
  }

private:
  Shared<const Audio> _audio;
  Flac_stream _stream;
};

// Opus is declared but not decoded: every packet is empty.
class Packet_decoder_opus final : public Packet_decoder {
public:
  Bytes decode(std::uint32_t) override { return {}; }
};

} // namespace

Shared<Packet_decoder> make_packet_decoder(Shared<const Audio> audio) {
  switch (audio->compression) {
    case Audio::Compression::opus: return std::make_shared<Packet_decoder_opus>();
    case Audio::Compression::mp3: throw ryx::Error("need impl for mp3 decoder");
    case Audio::Compression::flac: return std::make_shared<Packet_decoder_flac>(std::move(audio));
    case Audio::Compression::vorbis:
      return std::make_shared<Packet_decoder_vorbis>(std::move(audio));
    default: return std::make_shared<Packet_decoder_raw>(std::move(audio));
  }
}
