/*
 * Checks saving, loading and parsing of JSON, with most of the weight on failures: the target
 * value and the file on disk must stay as they were, and the error must name its source.
 * Log_capture shows which path load took. File_size_limit makes a write break off partway without
 * needing a full disk. The last tests hold parsing to 256 levels of nesting and show that a
 * document at that limit can still be copied, saved and loaded.
 */
#include "util/file/json-file.hpp"

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "support/bad-inputs.hpp"
#include "support/checks.hpp"
#include "support/log-capture.hpp"
#include "support/temp-dir.hpp"
#include "util/file/path.hpp"

namespace {

// Files of this process cannot grow beyond `bytes` while the object lives.
class File_size_limit : Non_copyable {
public:
  explicit File_size_limit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &_old);
    // Only the soft limit is lowered. The hard limit stays, as an unprivileged process could not
    // raise it again in the destructor.
    const rlimit limit{bytes, _old.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~File_size_limit() {
    // The limit goes back before the signal handler; in the other order an oversized write in
    // between could end the process.
    setrlimit(RLIMIT_FSIZE, &_old);
    std::signal(SIGXFSZ, _old_handler);
  }

private:
  // Members are initialised before the constructor's body runs, so the signal is already ignored
  // when the limit drops.
  rlimit _old{};
  // The write fails instead of killing the process.
  void (*_old_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

TEST(Json_file, save_writes_two_space_indent_sorted_keys_and_no_final_newline) {
  const Temp_dir dir;
  // The keys are given out of order to show the sorting, and the Cyrillic text has to appear as
  // plain UTF-8, not as escapes.
  save(json{{"b", {1, 2}}, {"a", 1}, {"имя", "Игрок"}}, dir.path("out.json"));
  EXPECT_EQ(dir.read("out.json"),
            "{\n  \"a\": 1,\n  \"b\": [\n    1,\n    2\n  ],\n  \"имя\": \"Игрок\"\n}");

  json loaded;
  load(loaded, dir.path("out.json"), true);
  EXPECT_EQ(loaded, (json{{"a", 1}, {"b", {1, 2}}, {"имя", "Игрок"}}));
}

TEST(Json_file, load_creates_a_missing_file_as_an_empty_object) {
  const Temp_dir dir;
  const Log_capture log;
  json loaded = {{"old", true}};
  load(loaded, dir.path("config.json"), true);
  // The former content of the target is dropped, not merged with the new object.
  EXPECT_EQ(loaded, json::object());
  // The created file ends with a newline, unlike one written by save.
  EXPECT_EQ(dir.read("config.json"), "{}\n");
  EXPECT_TRUE(has_in_order(
      log.text(), {"Warning | ", ": JSON-file \"" + dir.path("config.json") + "\" not loaded\n",
                   "Info    | ", ": creating empty JSON-file...\n"}));
  EXPECT_EQ(log.count("loaded JSON-file"), 0);

  // Only the file is created; a missing folder makes load fail.
  EXPECT_EQ(error_of([&] { load(loaded, dir.path("missing/config.json"), true); }),
            "error while creating empty JSON-file \"" + dir.path("missing/config.json") + '"');
}

TEST(Json_file, load_of_bad_text_throws_and_keeps_both_the_target_and_the_file) {
  const Temp_dir dir;
  // An empty file is an error, not an empty object. Comments and a second document after the first
  // are refused too.
  const std::pair<Str, Str> cases[]{
      {"", "unexpected end of input"},
      {"{} // note", "syntax error while parsing value"},
      {"{}\n{}", "unexpected '{'; expected end of input"},
      {"/* note */ {}", "syntax error while parsing value"},
  };
  for (const auto& [text, complaint] : cases) {
    const Log_capture log;
    const Str path = dir.write("bad.json", text);
    json target = {{"kept", 1}};
    const Str error = error_of([&] { load(target, path, true); });
    EXPECT_THAT(error, StartsWith("error while parsing JSON data from \"" + path + "\":\n  "));
    EXPECT_THAT(error, HasSubstr(complaint)) << text;
    EXPECT_EQ(target, (json{{"kept", 1}}));
    EXPECT_EQ(dir.read("bad.json"), text);
    // The message is logged even though parsing fails, so it tells only that the text was read.
    EXPECT_THAT(log.text(), HasSubstr(": loaded JSON-file \"" + path + "\"\n"));
  }
}

TEST(Json_file, load_of_an_unreadable_file_throws_and_replaces_nothing) {
  const Temp_dir dir;
  // A folder in the file's place exists but cannot be opened. It must not be taken for a missing
  // file, which load would create as an empty object.
  std::filesystem::create_directory(dir.path("config.json"));
  json target = {{"kept", 1}};
  EXPECT_EQ(error_of([&] { load(target, dir.path("config.json"), true); }),
            "error while opening file \"" + dir.path("config.json") + '"');
  EXPECT_TRUE(std::filesystem::is_directory(dir.path("config.json")));
  EXPECT_EQ(target, (json{{"kept", 1}}));
}

TEST(Json_file, failed_save_leaves_the_old_file_intact) {
  const Temp_dir dir;
  const Str path = dir.write("config.json", "{\"old\": 1}");

  // A value that cannot be serialised fails before the file is touched.
  EXPECT_THROW(save(json{{"bad", "\xFF"}}, path), json::type_error);

  // A write that cannot finish (here: a file size limit, as with a full disk).
  {
    // The text is over 1000 bytes, so the write breaks off after 64. The block ends the limit
    // before the checks below.
    const File_size_limit limit(64);
    EXPECT_EQ(error_of([&] {
                save(json{{"long", Str(1000, 'x')}}, path);
              }),
              "error while saving JSON-file \"" + path + '"');
  }
  EXPECT_EQ(error_of([&] { save(json::object(), dir.path("missing/config.json")); }),
            "error while saving JSON-file \"" + dir.path("missing/config.json") + '"');

  EXPECT_EQ(dir.read("config.json"), "{\"old\": 1}");
  // None of the failed saves may leave a draft or partial file next to the original.
  EXPECT_THAT(files_in_dir(dir.path()), ElementsAre(path));
}

TEST(Json_file, parse_json_names_its_source) {
  EXPECT_EQ(parse_json("[1, 2]", "here"), (json{1, 2}));
  EXPECT_THAT(error_of([] { parse_json("[1,", "resource \"x\""); }),
              StartsWith("error while parsing JSON data from resource \"x\":\n  "));
}

} // namespace

namespace {

TEST(Json_file, every_failure_of_the_library_names_the_source) {
  // 1e400 lies beyond the range of a double, about 1.8e308. The rows with 257 brackets are one
  // level over the limit, those with 300'000 far beyond it.
  const std::pair<Str, Str> cases[]{
      {"[1e400]", "number overflow"},
      {bad_input_text("json/number-overflow-escapes.json"), "number overflow"},
      {Str(300'000, '[') + Str(300'000, ']'), "nested deeper than 256 levels"},
      {Str(257, '[') + Str(257, ']'), "nested deeper than 256 levels"},
      {[] {
         // The 300 objects are never closed, yet the depth is reported instead of the early end:
         // the limit is passed before the text runs out.
         Str text;
         for (int i = 0; i < 300; ++i)
           text += "{\"a\":";
         return text;
       }(),
       "nested deeper than 256 levels"},
      {"[1, 2", "parse error"},
  };
  for (const auto& [text, reason] : cases)
    EXPECT_TRUE(has_in_order(error_of([&text = text] { parse_json(text, "\"x.json\""); }),
                             {"error while parsing JSON data from \"x.json\":\n  ", reason}))
        << text.substr(0, 20);
  // Exactly 256 levels are accepted; 256 opening and 256 closing brackets are written back as 512
  // characters.
  EXPECT_EQ(parse_json(Str(256, '[') + Str(256, ']'), "deep").dump().size(), 512u);
}

// Once loaded, a document at the depth limit can be copied and saved.
TEST(Json_file, a_loaded_deep_document_saves) {
  const Temp_dir dir;
  const Str text = bad_input_text("json/stack-overflow-save-deep.json");
  // The stored document is too deep and is refused at parsing, so the rest of the test builds the
  // deepest accepted one itself.
  EXPECT_THAT(error_of([&] { parse_json(text, "deep"); }), HasSubstr("nested deeper"));
  const json deepest = parse_json(Str(256, '[') + Str(256, ']'), "deep");
  // Copied with an equals sign, because with braces the library may wrap the value in an array of
  // one element, adding a level.
  const json copy = deepest;
  save(copy, dir.path("deep.json"));
  json loaded;
  load(loaded, dir.path("deep.json"), false);
  EXPECT_EQ(loaded, deepest);
}

} // namespace
