/*
 * Runs the OpenAL sound manager on a device that records its output, and checks both the manager's
 * answers and the sound that came out. Tests store and play sounds, wait in real time while the
 * update thread works on them, then close the manager where they need the recorded wave. Ids count
 * up from 1 in each manager, so exact id values also show which plays were refused. A Log_capture
 * has to exist before the call whose messages are counted.
 */
#include <AL/al.h>

#include <chrono>
#include <thread>

#include "engine/sound/sound-helpers.hpp"
#include "engine/sound/sound-mgr-oal.hpp"
#include "sound-fixtures.hpp"
#include "sound-output.hpp"
#include "support/checks.hpp"
#include "support/log-capture.hpp"

namespace {

using namespace std::chrono_literals;

void sleep_for(std::chrono::milliseconds time) { std::this_thread::sleep_for(time); }

// Polls until the condition holds; false after two seconds.
bool wait_until(cr<std::function<bool()>> condition) {
  // Time is counted in sleeps and not by a clock, so a slow condition stretches the limit. The
  // condition is asked once more after the last sleep.
  for (auto waited = 0ms; waited < 2s; waited += 10ms) {
    if (condition())
      return true;
    sleep_for(10ms);
  }
  return condition();
}

// A manager on the wave writer; `finish` closes the device and reads what it played.
class Sound_mgr_oal_test : public testing::Test {
protected:
  // Declared before the manager, so it is set up first and destroyed last.
  Wave_device output;
  Unique<Sound_mgr_oal> mgr = std::make_unique<Sound_mgr_oal>();

  Wave finish() {
    // The manager has to go before the read, because closing the device completes the recording.
    // mgr is null afterwards, so nothing can be played after this call.
    mgr.reset();
    return output.read();
  }

  Audio_id play(cr<Str> name, bool loop = false) { return mgr->play(name, {}, {}, 1, loop); }
};

TEST_F(Sound_mgr_oal_test, plays_a_glass_hit_once_then_stays_silent) {
  for (auto& [key, audio] : built_sounds())
    if (key.starts_with("sfx/hit/glass/"))
      mgr->move_audio(key, std::move(audio));
  // play_glass_hit_sound plays through the global manager, so the fixture's one moves there.
  // finish() would no longer close the device; the reset of the global below does.
  ryx::sound_mgr = std::move(mgr);
  // Puts silence at the start of the recording, which the check on sound.begin relies on.
  sleep_for(100ms);
  play_glass_hit_sound({256, 192});
  // The hit is the first sound of a new manager, so its id is 1.
  EXPECT_TRUE(ryx::sound_mgr->is_playing(1));
  EXPECT_TRUE(wait_until([] { return !ryx::sound_mgr->is_playing(1); }));
  sleep_for(300ms);
  ryx::sound_mgr.reset();

  const Wave wave = output.read();
  const Sounding sound = find_sound(wave, .002f);
  EXPECT_GT(wave.seconds(sound.begin), .05);
  EXPECT_GT(wave.seconds(sound.end - sound.begin), .3);
  EXPECT_LT(wave.seconds(sound.end - sound.begin), .62); // the hit lasts 0.6 s
  // The hit has to be loud within its first 50 ms.
  EXPECT_GT(peak_level(wave, sound.begin, sound.begin + Wave::rate / 20), .05f);
  // The 300 ms slept after the end have to show up as a silent tail.
  EXPECT_GT(wave.seconds(wave.frames() - sound.end), .2);
  EXPECT_LE(peak_level(wave, sound.end, wave.frames()), .002f);
}

// The name goes into failure messages; seconds is the length the recording has to show.
struct Streamed_case {
  Cstr name;
  double seconds;
  Audio audio;
};

// The parameter is an index and not a Streamed_case, so the audio is encoded when a test runs and
// not when the tests are registered.
class Sound_mgr_oal_stream_test : public Sound_mgr_oal_test,
                                  public testing::WithParamInterface<int> {};

// Both outlast their four buffers: 4 x 8192 frames of stereo Vorbis at 44.1 kHz is 0.74 s,
// 4 x 16384 frames of FLAC at 96 kHz 0.68 s.
Streamed_case streamed_case(int index) {
  if (index == 0)
    return {"stereo Vorbis", 1.2, vorbis_audio(tone(1.2, 440, 2, 44'100), 2, 44'100)};
  return {"mono FLAC", 1.0, flac_audio(tone(1.0, 440, 1, 96'000), 1, 96'000)};
}

TEST_P(Sound_mgr_oal_stream_test, a_sound_longer_than_its_buffers_plays_whole) {
  const Streamed_case streamed = streamed_case(GetParam());
  mgr->add_audio("long", streamed.audio);
  const Audio_id id = play("long");
  // Replacing the stored sound must not pull the bytes from under the playing one.
  mgr->move_audio("long", Audio("audio/other.raw"));
  // wait_until gives up after about two seconds, so the cases have to be shorter than that.
  EXPECT_TRUE(wait_until([&] { return !mgr->is_playing(id); }));
  sleep_for(100ms);
  const Wave wave = finish();

  const Sounding sound = find_sound(wave);
  EXPECT_NEAR(wave.seconds(sound.end - sound.begin), streamed.seconds, .03) << streamed.name;
  // A sine is quiet for a moment at each zero crossing, so short runs are normal and only a longer
  // one counts as a gap.
  EXPECT_LT(longest_quiet_run(wave, sound), 44u) << streamed.name << ": a gap in the stream";
}

// Indexes for streamed_case: 0 is Vorbis, and any other value would give FLAC.
INSTANTIATE_TEST_SUITE_P(Codecs, Sound_mgr_oal_stream_test, testing::Values(0, 1));

TEST_F(Sound_mgr_oal_test, two_hundred_plays_and_kills_still_leave_room_for_sound) {
  mgr->move_audio("tone", flac_audio(tone(1, 440, 1, 44'100), 1, 44'100));
  // Twice the manager's limit of 100 sounds: if a kill did not free its place, play would return 0
  // after 100 cycles.
  for (int i = 0; i < 200; ++i) {
    const Audio_id id = play("tone");
    ASSERT_NE(id, 0u) << "cycle " << i;
    mgr->kill(id);
    EXPECT_FALSE(mgr->is_playing(id));
  }
  EXPECT_TRUE(mgr->is_playing(play("tone")));
  sleep_for(300ms);
  const Wave wave = finish();
  // The tone lasts a second and is still playing when the device closes, so the last 0.1 s has to
  // be loud.
  EXPECT_GT(peak_level(wave, wave.frames() - Wave::rate / 10, wave.frames()), .1f);
}

TEST_F(Sound_mgr_oal_test, gives_ids_from_1_and_none_without_gain) {
  mgr->move_audio("tone", flac_audio(tone(.2, 440, 1, 44'100), 1, 44'100));
  // Gain is checked before the name: the unknown name below gives 0 instead of an error. Neither
  // call uses up an id, as the next play still gets 1.
  EXPECT_EQ(mgr->play("tone", {}, {}, 0, false), 0u);
  EXPECT_EQ(mgr->play("never stored", {}, {}, -1, false), 0u);
  EXPECT_EQ(play("tone"), 1u);
  EXPECT_EQ(play("tone"), 2u);
  EXPECT_EQ(mgr->play("tone", {1, 2, 0}, {0, 1, 0}, .5f, false), 3u);
}

TEST_F(Sound_mgr_oal_test, holds_at_most_100_sounds_until_one_ends_or_is_killed) {
  mgr->move_audio("loop", flac_audio(tone(.2, 440, 1, 44'100), 1, 44'100));
  mgr->move_audio("short", flac_audio(tone(.3, 440, 1, 44'100), 1, 44'100));
  // 99 loops and the short sound fill all 100 places with ids 1 to 100.
  for (int i = 0; i < 99; ++i)
    play("loop", true);
  const Audio_id short_one = play("short");

  const Log_capture log;
  EXPECT_EQ(play("loop", true), 0u);
  EXPECT_EQ(log.count("no more OAL buffer/source"), 1);
  EXPECT_TRUE(wait_until([&] { return !mgr->is_playing(short_one); }));
  // The place is freed by a sweep some time after the sound ends, so play is retried. The first
  // success ends the wait, so exactly one sound is added, with id 101.
  EXPECT_TRUE(wait_until([&] { return play("loop", true) != 0; })) << "the ended sound is swept";
  EXPECT_EQ(play("loop", true), 0u);
  mgr->kill(50);
  // Refused plays take no id: 101 went to the loop added above, so this one is 102.
  EXPECT_EQ(play("loop", true), 102u);
}

TEST_F(Sound_mgr_oal_test, pauses_and_resumes_sounds) {
  mgr->move_audio("tone", flac_audio(tone(.5, 440, 1, 44'100), 1, 44'100));
  const Log_capture log;
  // Looped, so neither tone can end by itself during the test.
  const Audio_id first = play("tone", true), second = play("tone", true);
  EXPECT_TRUE(mgr->is_playing(first));
  EXPECT_FALSE(mgr->is_playing(0));

  mgr->stop(first);
  EXPECT_FALSE(mgr->is_playing(first));
  EXPECT_EQ(log.count("attempt"), 0);
  mgr->resume(second); // playing: nothing to do
  mgr->resume(999);
  EXPECT_EQ(log.count("attempt"), 0);
  // A sound that is already paused, id 0 and an id that was not given out are treated alike: one
  // warning and no error.
  for (const Audio_id id : {first, Audio_id{0}, Audio_id{999}}) {
    mgr->stop(id);
    EXPECT_EQ(log.count("attempt to stop a sound that is no longer playing (ID: " +
                        std::to_string(id) + ")"),
              1);
  }
  // The setters warn for a paused sound as well, although it can still be resumed.
  mgr->set_position(first, {1, 0, 0});
  mgr->set_velocity(first, {1, 0, 0});
  mgr->set_pitch(first, 2);
  mgr->set_amplify(first, 2);
  for (const Str warning : {"attempt to change the position of a sound that is no longer playing",
                            "attempt to change the speed of a sound that is no longer playing",
                            "an attempt to change the tone of a sound that is no longer playing",
                            "attempt to change the volume of a sound that is no longer playing"})
    EXPECT_EQ(log.count(warning + " (ID: 1)"), 1) << warning;

  mgr->kill(first); // a paused sound is not killed
  // Works because the kill above left the paused sound in its place.
  mgr->resume(first);
  EXPECT_TRUE(mgr->is_playing(first));
  mgr->set_position(second, {1, 0, 0});
  mgr->set_velocity(second, {0, 1, 0});
  mgr->set_pitch(second, 1.5f);
  // For a playing sound a change of volume ends in an error, unlike the paused case above, which
  // only warns.
  EXPECT_EQ(error_of([&] { mgr->set_amplify(second, 2); }), "need impl");

  // One sound is paused on its own and the other by stop_all; resume_all has to bring back both.
  mgr->stop(second);
  mgr->stop_all();
  EXPECT_FALSE(mgr->is_playing(first) || mgr->is_playing(second));
  mgr->resume_all();
  EXPECT_TRUE(mgr->is_playing(first) && mgr->is_playing(second));
  mgr->kill_all();
  EXPECT_FALSE(mgr->is_playing(first) || mgr->is_playing(second));
  mgr->resume_all();
  EXPECT_FALSE(mgr->is_playing(first) || mgr->is_playing(second)) << "killed for good";
}

TEST_F(Sound_mgr_oal_test, kill_all_ends_paused_sounds_for_good) {
  mgr->move_audio("tone", flac_audio(tone(.5, 440, 1, 44'100), 1, 44'100));
  // A game left from its pause menu: the sounds are paused when the game kills them.
  for (int i = 0; i < 100; ++i) {
    // Unlike kill, kill_all has to take paused sounds too. If they survived, 100 rounds would fill
    // every place and the last play would return 0 instead of 101.
    play("tone", true);
    mgr->stop_all();
    mgr->kill_all();
  }
  mgr->resume_all();
  for (Audio_id id = 1; id <= 100; ++id)
    ASSERT_FALSE(mgr->is_playing(id)) << id;
  EXPECT_EQ(play("tone"), 101u);
}

TEST_F(Sound_mgr_oal_test, stores_sounds_by_name) {
  // Storing does not decode, so an Audio without data will do. The second call with the same name
  // replaces the first sound.
  mgr->add_audio("a", Audio("audio/a.flac"));
  Audio replaced("audio/b.flac");
  replaced.samples = 5;
  mgr->move_audio("a", std::move(replaced));
  EXPECT_EQ(mgr->find_audio("a").path(), "audio/b.flac");
  EXPECT_EQ(mgr->find_audio("a").samples, 5u);
  EXPECT_EQ(error_of([&] { mgr->find_audio("b"); }), "Sound \"b\" not finded in Sound Manager");
  EXPECT_EQ(error_of([&] { play("b"); }), "Sound \"b\" not finded in Sound Manager");
}

TEST_F(Sound_mgr_oal_test, failed_plays_report_and_release_what_they_took) {
  Audio mp3("audio/x.mp3");
  mp3.compression = Audio::Compression::mp3;
  mp3.channels = 1;
  mgr->add_audio("mp3", mp3);
  // The channel count is changed after loading, so the data stays a valid mono FLAC and the
  // failure comes from the format lookup.
  Audio surround = flac_audio(tone(.1, 440, 1, 44'100), 1, 44'100, 16, "audio/surround.flac");
  surround.channels = 3;
  mgr->add_audio("surround", surround);
  const Samples quiet(100);
  mgr->add_audio("8-bit", flac_audio(quiet, 1, 8'000, 8));
  mgr->add_audio("tone", flac_audio(tone(.3, 440, 1, 44'100), 1, 44'100));

  EXPECT_EQ(error_of([&] { play("mp3"); }), "need impl for mp3 decoder");
  EXPECT_EQ(error_of([&] { play("surround"); }),
            "not finded OAL format for sound \"audio/surround.flac\"");
  // OpenAL Soft has 256 sources: a leak of one per failure would exhaust them.
  for (int i = 0; i < 300; ++i)
    ASSERT_EQ(error_of([&] { play("8-bit"); }), "unknown FLAC sample format") << i;

  const Audio_id id = play("tone");
  // None of the failed plays above took an id.
  EXPECT_EQ(id, 1u);
  // OpenAL rejects the value itself, and the manager reports that together with the name of the
  // call.
  EXPECT_EQ(error_of([&] { mgr->set_pitch(id, -1); }),
            "error in OAL function: alSourcef AL_PITCH - OAL invalid value");
  mgr->set_listener_pos({1, 2, 3});
  mgr->set_master_gain(.5f);
  mgr->set_doppler_factor(15);
  EXPECT_EQ(error_of([&] { mgr->set_doppler_factor(-1); }),
            "error in OAL function: alDopplerFactor - OAL invalid value");
}

TEST_F(Sound_mgr_oal_test, an_ended_sound_is_swept_and_then_left_alone) {
  Audio silent("audio/silent.opus");
  // The Opus decoder yields no packets, so the sound has nothing to play and ends at once; play
  // still gives it an id.
  silent.compression = Audio::Compression::opus;
  silent.channels = 2;
  silent.frequency = 48'000;
  mgr->move_audio("silent", std::move(silent));
  const Audio_id id = play("silent");
  EXPECT_EQ(id, 1u);
  // Gives the update thread time to sweep the sound, so the calls below meet an id that is no
  // longer held.
  sleep_for(150ms);
  const Log_capture log;
  EXPECT_FALSE(mgr->is_playing(id));
  // Neither this nor resume may bring the sound back or add to the warning counted below.
  mgr->kill(id);
  mgr->resume(id);
  EXPECT_FALSE(mgr->is_playing(id));
  mgr->stop(id);
  EXPECT_EQ(log.count("attempt to stop a sound that is no longer playing (ID: 1)"), 1);
}

TEST_F(Sound_mgr_oal_test, drops_a_sound_that_fails_in_the_update_thread) {
  mgr->move_audio("tone", flac_audio(tone(1, 440, 1, 44'100), 1, 44'100));
  const Audio_id id = play("tone");
  // Made before the sources are deleted, so the update thread's message cannot be missed. The
  // manager does not tell which source it took, so the loop tries the names 1 to 999 and
  // alIsSource skips those not in use.
  const Log_capture log;
  // Pull the OpenAL source from under the manager, as a failing driver might.
  for (ALuint name = 1; name < 1'000; ++name)
    if (alIsSource(name))
      alDeleteSources(1, &name);
  EXPECT_TRUE(wait_until([&] { return log.count("sound 1 dropped: ") == 1; }));
  // The failing call is reported once, because the sound is dropped and not tried again.
  EXPECT_EQ(log.count("error in OAL function: alGetSourcei AL_BUFFERS_PROCESSED"), 1);
  EXPECT_FALSE(mgr->is_playing(id));
  EXPECT_TRUE(mgr->is_playing(play("tone"))) << "the update thread lives on";
}

TEST(Sound_mgr_oal, closes_while_sounds_play) {
  // Stands outside the block, so it outlives the manager and can be read once the device is
  // closed.
  const Wave_device output;
  const Log_capture log;
  {
    // Made without the fixture, because the manager has to be destroyed in the middle of the test.
    Sound_mgr_oal mgr;
    mgr.move_audio("tone", flac_audio(tone(.3, 440, 1, 44'100), 1, 44'100));
    // Looped sounds are still playing when the block ends, so the destructor meets a busy update
    // thread.
    for (int i = 0; i < 5; ++i)
      mgr.play("tone", {}, {}, 1, true);
    sleep_for(100ms);
  }
  EXPECT_TRUE(has_in_order(log.text(), {"init OpenAL", "EAX 2.0 support: ",
                                        "Sound_mgr_oal: start update thread", "disable OpenAL"}));
  EXPECT_GT(output.read().frames(), 0u);
  Sound_mgr_oal again; // the device can be opened once more
}

} // namespace
