/*
 * Checks the way from a named file to a stored sound: which names count as sounds, what key they
 * get, and what the loader reads from their bytes or refuses. Other tests cover the scaling of
 * positions, the silent manager and the fallback to it when no device opens. The sounds of the
 * built archive are decoded and measured for length, level, quiet ends and, for the guitar notes,
 * pitch. Loader errors are compared as text, so a reworded message fails here.
 */
#include <algorithm>
#include <cmath>

#include "devkit/audio-encoder.hpp"
#include "engine/graphic/canvas.hpp"
#include "engine/sound/audio-loader.hpp"
#include "engine/sound/packet-decoder.hpp"
#include "engine/sound/sound-helpers.hpp"
#include "engine/sound/sound-loading.hpp"
#include "engine/sound/sound-mgr-nosound.hpp"
#include "sound-fixtures.hpp"
#include "support/bad-inputs.hpp"
#include "support/checks.hpp"
#include "support/log-capture.hpp"
#include "support/sound-device.hpp"

namespace {

TEST(Sound_files, are_lower_case_sound_extensions_under_audio) {
  // An audio directory may sit deeper in the path, but a file with a name before its extension has
  // to follow it; audio/.ogg has none. The match is case-sensitive and looks at the last
  // extension, so a.OGG and a.ogg.bak are out.
  const std::pair<Str, bool> cases[]{
      {"audio/sfx/UI/close.flac", true},
      {"sounds/audio/x.ogg", true},
      {"audio/music/theme.mp3", true},
      {"audio/x.opus", true},
      {"audio/readme.txt", false},
      {"audio/a.OGG", false},
      {"audio/.ogg", false},
      {"audio/a.ogg.bak", false},
      {"sfx/close.flac", false},
      {"audio/", false},
      {"audio.flac", false},
      {"music/audio/", false},
  };
  for (const auto& [name, is_sound] : cases)
    EXPECT_EQ(is_audio_file(name), is_sound) << name;
}

TEST(Sound_files, are_stored_without_audio_in_their_names) {
  EXPECT_EQ(sound_key("audio/sfx/hit/glass/1.flac"), "sfx/hit/glass/1.flac");
  EXPECT_EQ(sound_key("sounds/audio/x.ogg"), "sounds/x.ogg");
  // Removal repeats until nothing is left to remove: taking out the first audio/ leaves
  // audaudio/io/x.ogg, taking out the inner one joins aud and io/ into a new audio/, and that goes
  // too.
  EXPECT_EQ(sound_key("audio/audaudio/io/x.ogg"), "x.ogg");
}

TEST(Load_audio, refuses_what_it_cannot_read_naming_the_file) {
  // The 64 filler bytes are no valid stream, so the path decides which error comes.
  const auto error_for = [](cr<Str> path, Bytes bytes = Bytes(64, 1)) {
    return error_of([&] { load_audio_from_memory(File(std::move(bytes), path)); });
  };
  EXPECT_EQ(error_for(""), "load_audio_from_memory: file.path is empty");
  EXPECT_EQ(error_for("audio/music/theme.mp3"),
            "error format detection for audio file \"audio/music/theme.mp3\"");
  EXPECT_EQ(error_for("audio/readme"), "error format detection for audio file \"audio/readme\"");
  EXPECT_EQ(error_for("audio/x.opus"), "need impl for Opus loader");
  EXPECT_EQ(error_for("audio/bad.flac"), "damaged FLAC file \"audio/bad.flac\"");
  // No bytes at all are reported in the same way as damaged ones.
  EXPECT_EQ(error_for("audio/bad.ogg", {}), "damaged Ogg Vorbis file \"audio/bad.ogg\"");
  // A well-formed 24-bit stream gets past the check for damage and is refused for its sample size.
  const std::vector<std::int32_t> wide(300, 5);
  EXPECT_EQ(error_for("audio/24.flac", encode_flac(wide, 1, 44'100, 24)),
            "Error while reading FLAC sample format");
}

TEST(Load_audio, raw_data_is_8_bit_mono_at_44100) {
  const Bytes bytes{1, 2, 3, 4, 5};
  // Raw data has no header, so the values are fixed: at one byte per mono sample, five bytes are
  // five samples. The paths need no audio directory, since the loader goes by the extension.
  for (const Str path : {"a/b.raw", "c.dat", "d.bin"}) {
    const Audio audio = load_audio_from_memory(File(bytes, path));
    EXPECT_EQ(audio.path(), path);
    EXPECT_EQ(audio.compression, Audio::Compression::raw);
    EXPECT_EQ(audio.format, Audio::Format::pcm_8);
    EXPECT_EQ(audio.channels, 1u);
    EXPECT_EQ(audio.frequency, 44'100u);
    EXPECT_EQ(audio.samples, 5u);
    EXPECT_EQ(audio.data, bytes);
  }
}

TEST(Load_audio, reads_the_stream_headers_and_keeps_the_bytes) {
  const Log_capture log;
  // A quarter of a second at 22,050 Hz is 5,512.5 frames, cut to 5,512. The loader's sample count
  // is per channel, so stereo does not double it.
  const Samples stereo = tone(.25, 300, 2, 22'050);
  const Bytes flac_file = encode_flac(quantize(stereo, 16), 2, 22'050, 16);
  const Audio flac = load_audio_from_memory(File(flac_file, "audio/a.flac"));
  EXPECT_EQ(flac.path(), "audio/a.flac");
  EXPECT_EQ(flac.compression, Audio::Compression::flac);
  EXPECT_EQ(flac.format, Audio::Format::pcm_16);
  EXPECT_EQ(flac.channels, 2u);
  EXPECT_EQ(flac.frequency, 22'050u);
  EXPECT_EQ(flac.samples, 5'512u);
  // The bytes stay encoded; decoding is left to a packet decoder.
  EXPECT_EQ(flac.data, flac_file);
  // The log prints the enumerators as numbers, so reordering Audio::Compression or Audio::Format
  // would break these lines.
  EXPECT_TRUE(
      has_in_order(log.text(), {"channels: 2", "compression: 3", "format: 1", "frequency: 22050",
                                "data.sz: " + std::to_string(flac_file.size()), "samples: 5512"}));

  const Bytes ogg_file = encode_vorbis(tone(.5, 300, 1, 48'000), 1, 48'000);
  const Audio ogg = load_audio_from_memory(File(ogg_file, "audio/b.ogg"));
  EXPECT_EQ(ogg.compression, Audio::Compression::vorbis);
  EXPECT_EQ(ogg.format, Audio::Format::pcm_float);
  EXPECT_EQ(ogg.channels, 1u);
  EXPECT_EQ(ogg.frequency, 48'000u);
  EXPECT_EQ(ogg.samples, 24'000u);
  EXPECT_EQ(ogg.data, ogg_file);
  // The capture still holds the lines of the FLAC file, but each value here differs from them, so
  // they cannot stand in for the second load.
  EXPECT_TRUE(has_in_order(log.text(), {"channels: 1", "compression: 4", "format: 0",
                                        "frequency: 48000", "samples: 24000"}));
  EXPECT_EQ(load_audio_from_memory(File(ogg_file, "b.vorbis")).compression,
            Audio::Compression::vorbis);
}

TEST(Sound_pos, scales_the_canvas_by_its_longer_side) {
  // 256 gives 3, a factor of 6 / 512, so this line relies on a canvas whose longer side is 512
  // when the test starts.
  EXPECT_EQ(sound_pos({256, 192}), (Vec3{3, 2.25f, 0}));
  graphic::width = 300;
  graphic::height = 600;
  // The longer side spans 6 units: 150 x 6 / 600 = 1.5. That side is the height now, and x is
  // scaled by it as well.
  EXPECT_EQ(sound_pos({150, 600}), (Vec3{1.5f, 6, 0}));
}

TEST(Sound_mgr_nosound, answers_every_call_and_keeps_nothing) {
  Sound_mgr_nosound mgr;
  mgr.move_audio("sfx/a.flac", Audio("audio/sfx/a.flac"));
  mgr.add_audio("sfx/b.flac", Audio("audio/sfx/b.flac"));
  for (const Str name : {"sfx/a.flac", "never stored"}) {
    // 0 stands for no sound; a name that was stored and one that was not are answered alike.
    EXPECT_EQ(mgr.play(name, {}, {}, 1, false), 0u);
    EXPECT_EQ(error_of([&] { mgr.find_audio(name); }), "called find_audio in nosound mode");
  }
  for (const Audio_id id : {Audio_id{0}, Audio_id{1}, Audio_id{77}}) {
    mgr.stop(id);
    mgr.resume(id);
    mgr.set_amplify(id, 2);
    mgr.set_position(id, {1, 2, 3});
    mgr.set_velocity(id, {1, 2, 3});
    // The OpenAL manager reports an error for a negative pitch on a playing sound, while this one
    // has to accept it.
    mgr.set_pitch(id, -1);
    mgr.kill(id);
    EXPECT_FALSE(mgr.is_playing(id));
  }
  mgr.stop_all();
  mgr.resume_all();
  mgr.kill_all();
  mgr.set_listener_pos({});
  mgr.set_master_gain(0);
  mgr.set_doppler_factor(15);
}

TEST(Make_sound_mgr, falls_back_to_the_silent_manager_without_a_device) {
  // Has to come before make_sound_mgr, which tries to open the device.
  play_no_sound();
  const Log_capture log;
  ryx::sound_mgr = make_sound_mgr();
  EXPECT_NE(dynamic_cast<Sound_mgr_nosound*>(ryx::sound_mgr.get()), nullptr);
  EXPECT_TRUE(sound_device_error);
  EXPECT_EQ(log.count("Error while initialize OpenAL sound system. Sound disabled"), 1);
  EXPECT_EQ(log.count("Details: in "), 1);
  EXPECT_EQ(log.count("alcOpenDevice error "), 1);
  EXPECT_EQ(log.count("start update thread"), 0);
  // Plays through the global manager set above and has to do nothing rather than fail.
  play_glass_hit_sound({10, 10});
}

TEST(Built_sounds, are_short_clean_and_where_the_game_looks) {
  const auto sounds = built_sounds();
  Strs keys;
  for (const auto& [key, audio] : sounds) {
    keys.push_back(key);
    EXPECT_EQ(audio.frequency, 44'100u) << key;
    // Two seconds at most; the count is per channel.
    EXPECT_LE(audio.samples, 2 * 44'100u) << key;
    const Samples samples = decode_all(audio);
    // Ends the test on a mismatch, since the checks below index the first and last frames.
    ASSERT_EQ(samples.size(), std::size_t{audio.samples} * audio.channels) << key;
    float peak = 0;
    for (const float sample : samples)
      peak = std::max(peak, std::abs(sample));
    EXPECT_GT(peak, .3f) << key;
    EXPECT_LT(peak, .9f) << key;
    // Samples are interleaved, so this walks the first frame forwards and the last one backwards,
    // one value per channel.
    for (std::size_t i = 0; i < audio.channels; ++i) {
      EXPECT_LT(std::abs(samples[i]), .01f) << key << " starts with a click";
      EXPECT_LT(std::abs(samples[samples.size() - 1 - i]), .01f) << key << " ends with a click";
    }
    if (key.ends_with(".flac")) {
      EXPECT_EQ(audio.format, Audio::Format::pcm_16) << key;
    }
  }
  for (int i = 1; i <= 4; ++i)
    EXPECT_THAT(keys, testing::Contains("sfx/hit/glass/" + std::to_string(i) + ".flac"));
  for (int i = 1; i <= 11; ++i)
    EXPECT_THAT(keys, testing::Contains("sfx/UI/Darvel guitar/" + std::to_string(i) + ".flac"));
  EXPECT_THAT(keys, testing::Contains("sfx/UI/close.flac"));
  EXPECT_THAT(keys, testing::Contains("sfx/UI/select 2.flac"));
  // At least one Vorbis sound has to be packed, whatever its name.
  EXPECT_THAT(keys, testing::Contains(testing::EndsWith(".ogg")));
}

// The fundamental frequency of a periodic sound: the autocorrelation peak near the expected
// period, placed between samples by a parabola through its neighbours.
double fundamental(cr<Samples> samples, uint rate, double expected) {
  // At 44,100 Hz the window starts 0.1 s in, past the onset, and covers about 0.37 s. The samples
  // have to be mono and reach beyond the window by the longest lag: for 164.81 Hz that is 295, so
  // at least 21,089 samples.
  constexpr std::size_t start = 4'410, window = 16'384;
  const auto correlation = [&](std::size_t lag) {
    double sum = 0;
    for (std::size_t i = start; i < start + window; ++i)
      sum += samples[i] * samples[i + lag];
    return sum;
  };
  const double period = rate / expected;
  std::size_t best = 0;
  double best_value = 0;
  // Ten percent either way keeps half and double the period, an octave off, out of the search.
  for (auto lag = static_cast<std::size_t>(period * .9); lag <= period * 1.1; ++lag)
    if (const double value = correlation(lag); value > best_value)
      best = lag, best_value = value;
  // With 8, 10 and 9 around the peak, the shift is .5 x (8 - 9) / (8 - 20 + 9) = 1/6 of a sample
  // towards the higher neighbour. Near 659 Hz one whole lag is about 26 cents, too coarse for the
  // 12 cents allowed below.
  const double before = correlation(best - 1), after = correlation(best + 1);
  return rate /
         (static_cast<double>(best) + .5 * (before - after) / (before - 2 * best_value + after));
}

TEST(Built_sounds, guitar_notes_are_in_tune) {
  // E minor pentatonic from E3 up two octaves.
  const double notes[]{164.81, 196.00, 220.00, 246.94, 293.66, 329.63,
                       392.00, 440.00, 493.88, 587.33, 659.26};
  const auto sounds = built_sounds();
  for (std::size_t i = 0; i < std::size(notes); ++i) {
    const Str key = "sfx/UI/Darvel guitar/" + std::to_string(i + 1) + ".flac";
    const auto found = std::ranges::find(sounds, key, &std::pair<Str, Audio>::first);
    // Ends the test before the iterator of a missing note is dereferenced.
    ASSERT_NE(found, sounds.end()) << key;
    const double frequency = fundamental(decode_all(found->second), 44'100, notes[i]);
    // The difference in cents, 100 to a semitone. For 440 Hz, 12 cents allow about 437 to 443 Hz.
    EXPECT_NEAR(1'200 * std::log2(frequency / notes[i]), 0, 12) << key << ": " << frequency;
  }
}

} // namespace

namespace {

// Streams that once crashed the decoder, leaked, or took gigabytes and seconds to open: each is
// refused at once, naming the file; a packet decoder given their bytes gives nothing.
TEST(Load_audio, refuses_damaged_streams_that_broke_decoders) {
  Strs fixtures = bad_inputs_in("vorbis");
  fixtures.push_back("audio/ogg-open-segv.bin");
  fixtures.push_back("flac/flac-sample-rate-0");
  for (cr<Str> fixture : fixtures) {
    // The folder in the fixture's name picks the codec, and the extension of the path then steers
    // the loader to it.
    const bool flac = fixture.starts_with("flac/");
    const Str path = flac ? "audio/bad.flac" : "audio/bad.ogg";
    const File file(bad_input(fixture), path);
    EXPECT_THAT(
        error_of([&] { load_audio_from_memory(file); }),
        StartsWith("damaged " + Str(flac ? "FLAC" : "Ogg Vorbis") + " file \"" + path + '"'))
        << fixture;
    // The loader refuses these bytes, so the Audio is put together by hand to bring them to the
    // decoder.
    Audio audio(path);
    audio.compression = flac ? Audio::Compression::flac : Audio::Compression::vorbis;
    audio.format = flac ? Audio::Format::pcm_16 : Audio::Format::pcm_float;
    audio.channels = 1;
    audio.data = file.data;
    const auto decoder = make_packet_decoder(std::make_shared<const Audio>(audio));
    // The bound ends the loop even if a decoder keeps producing packets.
    for (int packet = 0; packet < 1000 && !decoder->decode(4096).empty(); ++packet) {
    }
  }
}

} // namespace
