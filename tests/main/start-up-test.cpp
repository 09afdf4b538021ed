/*
 * Drives the start-up steps one by one inside each test's own Game_dir and checks what they leave
 * behind. A test first lays out files or links the built archive, then calls load_sounds() or
 * init_validation_info() directly. A failing step is judged by the text or type of the error it
 * throws, a working one by its log lines and the globals it sets.
 */
#include "main/app/start-up.hpp"

#include "devkit/zip-writer.hpp"
#include "engine/resources.hpp"
#include "engine/sound/sound-loading.hpp"
#include "engine/sound/sound-mgr-nosound.hpp"
#include "support/bad-inputs.hpp"
#include "support/checks.hpp"
#include "support/game-dir.hpp"
#include "support/log-capture.hpp"
#include "support/sound-device.hpp"

namespace {

struct Start_up_test : testing::Test {
  Game_dir dir;

  Start_up_test() { play_no_sound(); }
};

TEST_F(Start_up_test, without_a_sound_device_the_game_goes_on_silently) {
  dir.link_built_archive();
  init_archive();
  const Log_capture log;
  load_sounds();
  EXPECT_TRUE(has_in_order(
      log.text(), {"загрузка звуков...",
                   "Error while initialize OpenAL sound system. Sound disabled", "Details: "}));
  EXPECT_TRUE(sound_device_error);
  EXPECT_NE(dynamic_cast<Sound_mgr_nosound*>(ryx::sound_mgr.get()), nullptr);
}

TEST_F(Start_up_test, resources_without_sounds_end_the_start) {
  // Neither file counts as a sound: the first is below audio/ but is no sound file, the second is
  // a .flac outside audio/. The list of names therefore ends up empty.
  dir.write("resources/audio/readme.txt", "no sound here");
  dir.write("resources/sfx/hit.flac", "not below audio/");
  EXPECT_EQ(error_of([] { load_sounds(); }), "file_names is empty (bad path or empty dir)");
}

TEST_F(Start_up_test, a_sound_file_that_does_not_decode_ends_the_start) {
  dir.write("resources/audio/sfx/broken.flac", "not flac");
  EXPECT_THROW(load_sounds(), ryx::Error);
}

// A 0-byte sound in the archive once ended the start with "file.path is empty".
TEST_F(Start_up_test, an_empty_sound_file_ends_the_start_naming_it) {
  const Str name = "audio/sfx/UI/close.flac";
  const Bytes empty = bad_input("audio/close-flac-empty.flac");
  const Str error = "sound file \"audio/sfx/UI/close.flac\" is empty";
  dir.write("resources/" + name, Str(empty.begin(), empty.end()));
  EXPECT_EQ(error_of([] { load_sounds(); }), error);

  // The same empty file now goes into an archive, which must exist before init_archive() runs. The
  // error text has to be the same as for the loose file.
  write_zip(dir.path("build/resources.zip"), {File(empty, name)});
  init_archive();
  EXPECT_EQ(error_of([] { load_sounds(); }), error);
}

TEST_F(Start_up_test, logs_the_digests_of_the_executable_and_the_archive) {
  dir.link_built_archive();
  const Log_capture log;
  init_validation_info();
  EXPECT_TRUE(has_in_order(log.text(), {"game executable SHA256: " + ryx::exe_sha256,
                                        "game resources.zip SHA256: " + ryx::resources_sha256}));
  EXPECT_GE(ryx::exe_sha256.size(), 32u);
  EXPECT_NE(ryx::exe_sha256, ryx::resources_sha256);
}

TEST_F(Start_up_test, a_missing_archive_ends_the_start_in_a_build_with_digests) {
  // Nothing was linked into the directory, so there is no archive to digest.
  EXPECT_THAT(error_of([] { init_validation_info(); }), HasSubstr("resources.zip"));
}

} // namespace
