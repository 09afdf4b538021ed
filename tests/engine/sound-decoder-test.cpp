/*
 * Checks how packet decoders cut raw, Vorbis, FLAC and Opus data into packets, and how OpenAL
 * formats turn those packets into 16-bit samples. The decoder tests load or build an Audio, wrap a
 * copy of it in a fresh decoder and call decode until a packet comes back empty. A decoder moves
 * forward through its data, so a test that needs the start again makes a new one. Expected sizes
 * are worked out in bytes from the frame count, because the count given to decode means something
 * different for each codec.
 */
#include <cmath>
#include <cstring>

#include "devkit/audio-encoder.hpp"
#include "engine/sound/audio-loader.hpp"
#include "engine/sound/oal-format.hpp"
#include "engine/sound/packet-decoder.hpp"
#include "sound-fixtures.hpp"
#include "support/checks.hpp"

namespace {

constexpr std::uint32_t packet_size = 16'384;

// Gives the decoder its own shared copy, so the argument may be a temporary or change afterwards.
Shared<Packet_decoder> decoder_of(cr<Audio> audio) {
  return make_packet_decoder(std::make_shared<const Audio>(audio));
}

// The sizes of all packets up to the first empty one.
std::vector<std::size_t> packet_sizes(Packet_decoder& decoder) {
  std::vector<std::size_t> sizes;
  for (Bytes packet = decoder.decode(packet_size); !packet.empty();
       packet = decoder.decode(packet_size))
    sizes.push_back(packet.size());
  // The end has to last: asking once more must not start the data over.
  EXPECT_THAT(decoder.decode(packet_size), IsEmpty()) << "again after the end";
  return sizes;
}

Bytes floats_as_bytes(cr<std::vector<float>> values) {
  Bytes bytes(values.size() * 4);
  std::memcpy(bytes.data(), values.data(), bytes.size());
  return bytes;
}

// Expects two bytes for each value in the machine's own byte order, because the bytes are copied
// unchanged.
std::vector<std::int16_t> as_pcm16(cr<Bytes> bytes) {
  std::vector<std::int16_t> values(bytes.size() / 2);
  std::memcpy(values.data(), bytes.data(), bytes.size());
  return values;
}

// 40,000 bytes fill two packets of 16,384 and leave 7,232 for the third. Index 7,231 is thus the
// last real byte, and zeros follow it up to the full size.
TEST(Packet_decoder, raw_packets_are_padded_to_the_full_count) {
  const Audio audio = load_audio_from_memory(File(Bytes(40'000, 7), "audio/noise.raw"));
  const auto decoder = decoder_of(audio);
  decoder->decode(packet_size);
  decoder->decode(packet_size);
  const Bytes last = decoder->decode(packet_size);
  ASSERT_EQ(last.size(), packet_size);
  EXPECT_EQ(std::count(last.begin(), last.end(), 7), 40'000 - 2 * 16'384);
  EXPECT_EQ(last[7'231], 7);
  EXPECT_EQ(last[7'232], 0);
  EXPECT_THAT(packet_sizes(*decoder_of(audio)), ElementsAre(16'384, 16'384, 16'384));
}

// The count is shared between the channels here: 16,384 floats are 8,192 stereo frames or 16,384
// mono frames, both 65,536 bytes. One second of stereo leaves 44,100 - 40,960 = 3,140 frames for
// the last packet, 25,120 bytes, which is not padded.
TEST(Packet_decoder, vorbis_packets_hold_count_floats_over_all_channels) {
  const Audio stereo = vorbis_audio(tone(1, 440, 2, 44'100), 2, 44'100);
  EXPECT_THAT(packet_sizes(*decoder_of(stereo)),
              ElementsAre(65'536, 65'536, 65'536, 65'536, 65'536, (44'100 - 5 * 8'192) * 2 * 4));
  const Audio mono = vorbis_audio(tone(1, 440, 1, 44'100), 1, 44'100);
  EXPECT_THAT(packet_sizes(*decoder_of(mono)),
              ElementsAre(65'536, 65'536, (44'100 - 2 * 16'384) * 4));

  // Conversion halves the packet: 16,384 floats of 4 bytes become as many 16-bit values, 32,768
  // bytes.
  const Bytes packet = decoder_of(stereo)->decode(packet_size);
  EXPECT_EQ(find_oal_format(stereo).convert(packet).size(), 32'768u);
}

TEST(Packet_decoder, vorbis_gives_back_the_encoded_wave) {
  const Samples original = tone(.5, 440, 2, 44'100);
  const Samples decoded = decode_all(vorbis_audio(original, 2, 44'100));
  // The sizes must match before the loop indexes both vectors with the same i.
  ASSERT_EQ(decoded.size(), original.size());
  double error = 0, power = 0;
  for (std::size_t i = 0; i < original.size(); ++i) {
    error += std::pow(decoded[i] - original[i], 2);
    power += std::pow(original[i], 2);
  }
  EXPECT_LT(error / power, 1e-3); // lossy, but better than 30 dB
}

TEST(Packet_decoder, flac_16_bit_decodes_exactly_in_packets_of_count_frames) {
  std::vector<std::int32_t> samples(2 * 40'000);
  // 7,919 is odd, so its multiples modulo 65,536 take every 16-bit value once before they repeat;
  // 80,000 samples therefore cover the whole range with both extremes. The first two are -32,768
  // and -24,849.
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<std::int32_t>((i * 7'919) % 65'536) - 32'768;
  const Audio audio =
      load_audio_from_memory(File(encode_flac(samples, 2, 48'000, 16), "audio/sfx/sweep.flac"));
  EXPECT_EQ(audio.format, Audio::Format::pcm_16);
  // For FLAC the count means frames: 16,384 x 2 channels x 2 bytes is 65,536, and the 7,232 frames
  // left make 28,928 bytes.
  EXPECT_THAT(packet_sizes(*decoder_of(audio)),
              ElementsAre(65'536, 65'536, (40'000 - 2 * 16'384) * 4));

  const auto decoder = decoder_of(audio);
  std::vector<std::int16_t> decoded;
  for (Bytes packet = decoder->decode(packet_size); !packet.empty();
       packet = decoder->decode(packet_size)) {
    const auto values = as_pcm16(find_oal_format(audio).convert(std::move(packet)));
    decoded.insert(decoded.end(), values.begin(), values.end());
  }
  // With both ends given, std::equal also fails when the lengths differ.
  EXPECT_TRUE(std::equal(samples.begin(), samples.end(), decoded.begin(), decoded.end()));
}

TEST(Packet_decoder, flac_32_bit_decodes_to_floats_scaled_by_two_to_the_31) {
  // INT32_MIN / 2^31 is exactly -1, while INT32_MAX / 2^31 lies just under 1 and rounds to 1 as a
  // float.
  const std::vector<std::int32_t> samples{0, 1 << 30, -(1 << 30), INT32_MAX, INT32_MIN, 12'345};
  const Audio audio =
      load_audio_from_memory(File(encode_flac(samples, 1, 44'100, 32), "audio/wide.flac"));
  ASSERT_EQ(audio.format, Audio::Format::pcm_float);
  EXPECT_THAT(decode_all(audio),
              ElementsAre(0.f, .5f, -.5f, static_cast<float>(INT32_MAX / 2'147'483'648.0), -1.f,
                          static_cast<float>(12'345 / 2'147'483'648.0)));
}

TEST(Packet_decoder, flac_8_bit_loads_but_does_not_decode) {
  const Audio audio = load_audio_from_memory(
      File(encode_flac(std::vector<std::int32_t>(100, 3), 1, 8'000, 8), "audio/low.flac"));
  EXPECT_EQ(audio.format, Audio::Format::pcm_8);
  // Making the decoder and asking for a packet are wrapped together, so the error may come from
  // either; loading above has to succeed.
  EXPECT_EQ(error_of([&] { decoder_of(audio)->decode(packet_size); }),
            "unknown FLAC sample format");
}

TEST(Packet_decoder, damaged_or_empty_data_decodes_to_nothing) {
  Audio flac("audio/broken.flac");
  flac.compression = Audio::Compression::flac;
  flac.format = Audio::Format::pcm_16;
  flac.channels = 1;
  flac.data = Bytes(5'000, 0x5a);
  // The copies keep the same repeated byte and differ in codec, so each decoder gets data that is
  // no stream of its kind.
  Audio vorbis = flac;
  vorbis.compression = Audio::Compression::vorbis;
  vorbis.format = Audio::Format::pcm_float;
  Audio opus = flac;
  opus.compression = Audio::Compression::opus;
  for (cr<Audio> audio : {flac, vorbis, opus}) {
    EXPECT_THAT(packet_sizes(*decoder_of(audio)), IsEmpty()) << audio.path();
    // A request for nothing must give an empty packet too, not an error.
    EXPECT_THAT(decoder_of(audio)->decode(0), IsEmpty());
  }
  Audio mp3 = flac;
  mp3.compression = Audio::Compression::mp3;
  // Here the error comes already from making the decoder; decode is not called.
  EXPECT_EQ(error_of([&] { decoder_of(mp3); }), "need impl for mp3 decoder");
}

TEST(Oal_format, rows_by_channels_and_format) {
  using enum Audio::Format;
  // The last column is the size of a sample as decoded, before convert. Floats take 4 bytes there,
  // yet their rows name a 16-bit OpenAL format because convert turns them into 16-bit values.
  const std::tuple<uint, Audio::Format, ALenum, uint> rows[]{
      {1, pcm_float, AL_FORMAT_MONO16, 4}, {1, pcm_16, AL_FORMAT_MONO16, 2},
      {1, pcm_8, AL_FORMAT_MONO8, 1},      {2, pcm_float, AL_FORMAT_STEREO16, 4},
      {2, pcm_16, AL_FORMAT_STEREO16, 2},  {2, pcm_8, AL_FORMAT_STEREO8, 1},
  };
  for (const auto& [channels, format, al_format, bytes_per_sample] : rows) {
    Audio audio;
    audio.channels = channels;
    audio.format = format;
    EXPECT_EQ(find_oal_format(audio).al_format, al_format);
    EXPECT_EQ(find_oal_format(audio).bytes_per_sample, bytes_per_sample);
  }
  const Bytes pcm{1, 2, 3, 4};
  Audio audio;
  audio.channels = 2;
  audio.format = pcm_16;
  // 16-bit data already has the layout OpenAL expects and passes through unchanged.
  EXPECT_EQ(find_oal_format(audio).convert(pcm), pcm);
}

TEST(Oal_format, missing_rows_name_the_sound) {
  Audio surround("audio/surround.ogg");
  surround.channels = 3;
  Audio odd("audio/odd.flac");
  odd.channels = 1;
  // Mono has rows of its own, so the format value alone makes this lookup fail; for the other
  // sound it is the three channels.
  odd.format = static_cast<Audio::Format>(7);
  for (cr<Audio> audio : {surround, odd})
    EXPECT_EQ(error_of([&] { find_oal_format(audio); }),
              "not finded OAL format for sound \"" + audio.path() + "\"");
}

// The scale is 32,767, so .25 gives 8,191.75 and is cut to 8,191, and -.5 gives -16,383 because
// cutting goes towards zero. Full-scale -1 thus maps to -32,767, and -3 is clamped to -32,768. NaN
// has no integer value and must become 0.
TEST(Oal_format, floats_become_16_bit_truncated_and_clamped) {
  const std::vector<float> floats{1, -1, .25f, .5f, -.5f, 0, 1.5f, -3, 1e30f, NAN};
  EXPECT_THAT(as_pcm16(float_to_pcm16(floats_as_bytes(floats), floats.size())),
              ElementsAre(32'767, -32'767, 8'191, 16'383, -16'383, 0, 32'767, -32'768, 32'767, 0));
}

} // namespace
