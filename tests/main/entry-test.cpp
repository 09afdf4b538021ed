#include "main/app/entry.hpp"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "devkit/zip-writer.hpp"
#include "engine/task/task-mgr.hpp"
#include "main/game-run.hpp"
#include "port/os/executable.hpp"
#include "support/bad-inputs.hpp"
#include "support/log-capture.hpp"
#include "util/file/archive.hpp"
#include "util/file/json-file.hpp"

namespace {

char program_name[] = "ryx";
char* test_argv[] = {program_name, nullptr};

// Throws the given object from its first update.
template <class Thrown>
struct Throwing_task : Task {
  Thrown thrown;
  explicit Throwing_task(Thrown thrown) : thrown(std::move(thrown)) {}
  void update(Delta_time) override { throw thrown; }
};

class Entry_test : public Game_run_test {
protected:
  // The built archive with one member's bytes replaced.
  void write_archive_replacing(cr<Str> member, cr<Bytes> bytes) const {
    const Archive built(os::executable_dir() + "../resources.zip");
    std::vector<File> files;
    for (cr<Str> name : built.get_all_names(false))
      files.push_back(name == member ? File(bytes, name) : built.get_file(name));
    std::filesystem::remove(dir.path("build/resources.zip"));
    write_zip(dir.path("build/resources.zip"), files);
  }
};

// What a task throws while the game runs, and what the report says.
struct Failure {
  Str name;
  std::function<Shared<Task>()> make_task;
  Str report;
};

class Entry_failure_test : public Game_run_test, public testing::WithParamInterface<Failure> {};

TEST_P(Entry_failure_test, an_error_while_running_ends_the_game_with_its_report) {
  ryx::task_mgr.add(GetParam().make_task());
  const Log_capture log;
  EXPECT_EQ(run_game(1, test_argv), 1);
  EXPECT_THAT(log.text(), HasSubstr(GetParam().report));
  // The host went down in order before the report.
  EXPECT_TRUE(has_in_order(log.text(), {"Корректное завершение R.Y.X", GetParam().report}));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, Entry_failure_test,
    testing::Values(
        Failure{"game_error",
                [] { return std::make_shared<Throwing_task<ryx::Error>>(ryx::Error("kaboom")); },
                "kaboom"},
        Failure{"standard_error",
                [] {
                  return std::make_shared<Throwing_task<std::runtime_error>>(
                      std::runtime_error("out of range"));
                },
                "STD Error: out of range"},
        Failure{"out_of_memory",
                [] { return std::make_shared<Throwing_task<std::bad_alloc>>(std::bad_alloc()); },
                "Need more RAM"},
        Failure{"anything_else", [] { return std::make_shared<Throwing_task<int>>(5); },
                "Unknown error"}),
    [](cr<testing::TestParamInfo<Failure>> info) { return info.param.name; });

// The file is left for the player to mend.
TEST_F(Entry_test, a_value_of_the_wrong_type_ends_the_start_naming_the_file_and_the_key) {
  const Str text = R"({"first_start": false, "graphic": {"frame_skip": "3"}})";
  write_config(text);
  const Log_capture log;
  EXPECT_EQ(run_game(1, test_argv), 1);
  EXPECT_THAT(log.text(), HasSubstr("configs/config.json\" at \"graphic.frame_skip\": "));
  EXPECT_EQ(dir.read("build/configs/config.json"), text);
}

// The 170-byte file once crashed the game while the sounds loaded.
TEST_F(Entry_test, a_damaged_sound_in_the_archive_ends_the_start_naming_it) {
  write_archive_replacing("audio/music/drone.ogg", bad_input("vorbis/vorbis-open-segv.ogg"));
  const Log_capture log;
  EXPECT_EQ(run_game(1, test_argv), 1);
  EXPECT_THAT(log.text(), HasSubstr("damaged Ogg Vorbis file \"audio/music/drone.ogg\""));
}

// A damaged locale ends the start after the first load of the configuration, which could not
// apply the palette, the gamma and the key bindings yet: the file keeps them, and the rest.
TEST_F(Entry_test, a_fatal_error_at_start_up_leaves_the_configuration_as_it_was_read) {
  const Str text = bad_input_text("config/palette-cold.json");
  write_config(text);
  write_archive_replacing("locales/RU (Tolvik).json", bad_input("locale/truncated.json"));
  const Log_capture log;
  EXPECT_EQ(run_game(1, test_argv), 1);
  EXPECT_THAT(log.text(),
              HasSubstr("error while parsing JSON data from \"locales/RU (Tolvik).json\""));
  EXPECT_EQ(json::parse(dir.read("build/configs/config.json")), json::parse(text));
}

TEST_F(Entry_test, an_archive_without_sounds_ends_the_start) {
  write_archive_without_sounds();

  const Log_capture log;
  EXPECT_EQ(run_game(1, test_argv), 1);
  EXPECT_THAT(log.text(), HasSubstr("file_names is empty (bad path or empty dir)"));
}

} // namespace
