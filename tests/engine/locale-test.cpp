/*
 * Checks how locale JSON becomes the global text store, how lookups answer a hit or a miss, and
 * what a failed load leaves behind. The fixture gives each test a temporary game folder with a
 * small default locale and no store, so a test either fills the store from parsed JSON or writes a
 * file and loads it by name. Many checks read the captured log, because the messages and their
 * levels are part of the expected behaviour. Failures differ by stage: text that does not parse
 * keeps the old store, while a value of the wrong kind leaves an empty one.
 */
#include "engine/locale.hpp"

#include <nlohmann/json.hpp>

#include "engine/config-document.hpp"
#include "support/bad-inputs.hpp"
#include "support/checks.hpp"
#include "support/game-dir.hpp"
#include "support/log-capture.hpp"

namespace {

using testing::ContainsRegex;

struct Locale_test : testing::Test {
  Game_dir dir; // resources come from its folder

  Locale_test() {
    // The store is global and would otherwise carry over texts from the test before.
    ryx::store_locale.reset();
    // The default file answers "ru" for "lang", which tells a fallback apart from the "en" files
    // that tests write.
    dir.write("resources/" + ryx::default_locale_path, R"({"info": {}, "lang": "ru"})");
  }

  void write(cr<Str> name, cr<Str> text) const { dir.write("resources/" + name, text); }
};

static_assert(std::is_same_v<decltype(get_locale_str("")), utf32>,
              "texts are handed out as copies, which no later load or miss can change");

TEST_F(Locale_test, nested_objects_give_lower_cased_dotted_keys_without_the_info) {
  load_locales_to_store(json::parse(R"({
    "info": {"name": "Test", "author": "me"},
    "Common": {"Error": "Ошибка", "Deep": {"Er": "x"}},
    "top": "y",
    "x": {"info": "kept"}
  })"));
  EXPECT_EQ(get_locale_str("common.error"), U"Ошибка");
  EXPECT_EQ(get_locale_str("common.deep.er"), U"x");
  EXPECT_EQ(get_locale_str("top"), U"y");
  EXPECT_EQ(get_locale_str("x.info"), U"kept");
  // Only the top-level "info" is left out; the one inside "x" is an ordinary key.
  EXPECT_EQ(get_locale_str_with_check("info.name"), std::nullopt);
}

TEST_F(Locale_test, keys_differing_in_case_become_one_and_the_later_wins) {
  const Log_capture log;
  // Both names become "a". The parsed object is sorted by name and "A" comes before "a", so
  // "lower" is pushed second and replaces "upper".
  load_locales_to_store(json::parse(R"({"A": "upper", "a": "lower"})"));
  EXPECT_EQ(get_locale_str("a"), U"lower");
  EXPECT_EQ(log.count("Store.push: reinit resource"), 1);
}

TEST_F(Locale_test, a_missing_key_shows_itself_and_logs_two_errors) {
  load_locales_to_store(json::parse(R"({"common": {"error": "e"}})"));
  const Log_capture log;
  // Keys are lower-cased when stored but not when looked up, so this misses although
  // "common.error" exists. The placeholder shows the key as it was asked for.
  EXPECT_EQ(get_locale_str("Common.Error"), U"_ERR_(Common.Error)");
  EXPECT_TRUE(has_in_order(
      log.text(), {R"(not found string: "Common.Error")", R"(not finded string "Common.Error")"}));
  EXPECT_EQ(count_occurrences(log.text(), "Error   | "), 2);
}

TEST_F(Locale_test, before_any_load_every_key_is_missing) {
  const Log_capture log;
  EXPECT_EQ(get_locale_str("menu.title"), U"_ERR_(menu.title)");
  // With no store the first message names the missing store instead of the key; the placeholder is
  // the same as for an ordinary miss.
  EXPECT_TRUE(has_in_order(
      log.text(), {"store_locale is not initialized\n", R"(not finded string "menu.title")"}));
  EXPECT_EQ(get_locale_str_with_check("menu.title"), std::nullopt);
}

TEST_F(Locale_test, muted_misses_log_only_the_store_line) {
  load_locales_to_store(json::object());
  mute_locale_errors = true;
  const Log_capture log;
  EXPECT_EQ(get_locale_str("a.b"), U"_ERR_(a.b)");
  // The flag is global and the fixture does not reset it, so the test has to.
  mute_locale_errors = false;
  EXPECT_EQ(count_occurrences(log.text(), "Error"), 0);
  EXPECT_EQ(log.count(R"(resource "a.b" not finded)"), 1);
}

TEST_F(Locale_test, the_checked_lookup_reports_a_miss_only_at_debug_level) {
  load_locales_to_store(json::parse(R"({"a": "text"})"));
  const Log_capture log;
  EXPECT_EQ(get_locale_str_with_check("a"), U"text");
  EXPECT_EQ(get_locale_str_with_check("b"), std::nullopt);
  EXPECT_EQ(log.count(R"(Debug   | )"), 2); // the store's line and ours
  EXPECT_EQ(log.count(R"(not found string: "b")"), 1);
  EXPECT_EQ(count_occurrences(log.text(), "Error"), 0);
}

TEST_F(Locale_test, loads_a_file_and_remembers_its_name) {
  write("locales/en.json", R"({"info": {"name": "English"}, "lang": "en"})");
  const Log_capture log;
  load_locale("locales/en.json");
  EXPECT_EQ(get_locale_str("lang"), U"en");
  EXPECT_EQ(ryx::locale_file, "locales/en.json");
  EXPECT_TRUE(has_in_order(log.text(),
                           {"загрузка локализации...\n", R"(файл для загрузки: "locales/en.json")",
                            "parsing locale...\n", "JSON -> store_locale\n", "Store.push: lang\n",
                            "перевод загружен\n"}));
  EXPECT_THAT(log.text(), ContainsRegex("Info    \\| [^\n]*: загрузка локализации"));
  EXPECT_THAT(log.text(), ContainsRegex("Info    \\| [^\n]*: файл для загрузки"));
}

TEST_F(Locale_test, an_unreadable_file_is_replaced_by_the_default_but_keeps_its_name) {
  const Log_capture log;
  // The texts come from the default file, but locale_file keeps the name that was asked for.
  load_locale("locales/missing.json");
  EXPECT_EQ(get_locale_str("lang"), U"ru");
  EXPECT_EQ(ryx::locale_file, "locales/missing.json");
  EXPECT_EQ(log.count(R"(ошибка при загрузке перевода "locales/missing.json". Попытка )"
                      R"(загрузить перевод "locales/RU (Tolvik).json")"),
            1);
}

TEST_F(Locale_test, without_the_default_file_the_load_fails) {
  // Removes the fallback too, so the error reaches the caller and the store stays null.
  std::filesystem::remove(dir.path("resources/" + ryx::default_locale_path));
  EXPECT_THAT(error_of([] { load_locale("locales/missing.json"); }), Not(IsEmpty()));
  EXPECT_EQ(ryx::store_locale, nullptr);
}

TEST_F(Locale_test, an_empty_name_takes_the_configured_path_or_the_default) {
  write("locales/en.json", R"({"lang": "en"})");
  // A missing "path", a missing or empty "locale", or a config that is not even an object all lead
  // to the default.
  const std::pair<Str, Str> cases[]{
      {R"({"path": {"locale": "locales/en.json"}})", "locales/en.json"},
      {R"({"path": {"locale": ""}})", ryx::default_locale_path},
      {R"({"path": {}})", ryx::default_locale_path},
      {R"({"game": {"locale": "locales/en.json"}})", ryx::default_locale_path},
      {R"({})", ryx::default_locale_path},
      {R"([])", ryx::default_locale_path},
  };
  for (const auto& [config, chosen] : cases) {
    ryx::config = json::parse(config);
    load_locale("");
    EXPECT_EQ(ryx::locale_file, chosen) << config;
  }
  // A value of the wrong type is an error naming the setting, not a reason to take the default.
  for (const Str config : {R"({"path": 5})", R"({"path": {"locale": 5}})"}) {
    ryx::config = json::parse(config);
    EXPECT_THAT(error_of([] { load_locale(""); }), HasSubstr("config.json\" at \"path.locale\": "))
        << config;
  }
}

TEST_F(Locale_test, a_file_that_is_not_json_leaves_the_old_store) {
  load_locale("");
  const auto old_store = ryx::store_locale;
  write("locales/empty.json", "");
  EXPECT_THAT(error_of([] { load_locale("locales/empty.json"); }),
              StartsWith("error while parsing JSON data from \"locales/empty.json\":\n  "));
  // The same pointer shows that parsing fails before the store is touched.
  EXPECT_EQ(ryx::store_locale, old_store);
  EXPECT_EQ(get_locale_str("lang"), U"ru");
}

// Here the text parses, and the failure comes while filling. Neither the old "lang" nor the one
// read before the bad "z" may remain, so a half-filled store is never seen.
TEST_F(Locale_test, a_value_that_is_no_text_leaves_an_empty_store) {
  load_locale("");
  for (const Str text : {R"({"a": {"b": 1}})", R"({"lang": "x", "z": [1]})", R"({"a": null})"}) {
    write("locales/bad.json", text);
    EXPECT_EQ(error_of([] { load_locale("locales/bad.json"); }),
              "unknown error while parsing locale-JSON (locales/bad.json)");
    ASSERT_NE(ryx::store_locale, nullptr);
    EXPECT_EQ(get_locale_str_with_check("lang"), std::nullopt) << text;
  }
}

TEST_F(Locale_test, files_that_once_broke_the_loader_fail_naming_themselves) {
  const std::pair<Str, Str> cases[]{
      {"locale/number-overflow-escapes.json", "number overflow"},
      {"locale/stack-overflow-flatten-deep.json", "nested deeper than 256 levels"},
  };
  for (const auto& [name, reason] : cases) {
    write("locales/bad.json", bad_input_text(name));
    // The file name must come before the reason, so the message tells which locale to mend.
    EXPECT_TRUE(has_in_order(error_of([] { load_locale("locales/bad.json"); }),
                             {"error while parsing JSON data from \"locales/bad.json\"", reason}));
  }
}

TEST_F(Locale_test, texts_that_are_not_utf8_fail_the_load) {
  // The byte 0xff occurs nowhere in valid UTF-8.
  write("locales/bad.json", "{\"a\": \"\xff\"}");
  EXPECT_THAT(error_of([] { load_locale("locales/bad.json"); }),
              StartsWith("error while parsing JSON data from \"locales/bad.json\":\n  "));
}

} // namespace
