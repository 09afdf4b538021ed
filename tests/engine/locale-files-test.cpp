// The locale files that the game ships.
#include <nlohmann/json.hpp>

#include <set>

#include "devkit/built-assets.hpp"
#include "engine/locale.hpp"
#include "engine/resources.hpp"
#include "support/checks.hpp"

namespace {

const Str english_locale_path = "locales/EN (R.Y.X team).json";

// Flattens each top-level member, "info" included, into dotted keys. An empty text is reported
// with its key, but the walk goes on.
Strs keys_of(cr<json> document) {
  Locale_texts texts;
  for (const auto& [name, member] : document.items())
    flatten_json_utf32(texts, name, member);
  Strs keys;
  for (const auto& [key, text] : texts) {
    EXPECT_FALSE(text.empty()) << key;
    keys.push_back(key);
  }
  return keys;
}

// Whether an object of the text holds a key twice: parsing keeps only the last of them.
bool has_duplicate_keys(std::string_view text) {
  // One set of keys per open object, innermost last, so a key may recur in a sibling or nested
  // object. In {"a": {"b": 1}, "c": {"b": 2}} each "b" lands in a set of its own.
  std::vector<std::set<Str>> open_objects;
  bool duplicate = false;
  const json ignored = json::parse(text, [&](int, json::parse_event_t event, json& parsed) {
    if (event == json::parse_event_t::object_start)
      open_objects.emplace_back();
    else if (event == json::parse_event_t::object_end)
      open_objects.pop_back();
    else if (event == json::parse_event_t::key)
      duplicate |= !open_objects.back().insert(parsed.get<Str>()).second;
    return true;
  });
  return duplicate;
}

TEST(Locale_files, hold_every_key_once) {
  open_built_assets();
  // The helper is tried on a known duplicate and a known clean text first, since one that always
  // said false would pass the real files.
  EXPECT_TRUE(has_duplicate_keys(R"({"a": {"b": 1}, "c": 2, "a": {"d": 3}})"));
  EXPECT_FALSE(has_duplicate_keys(R"({"a": {"b": 1}, "c": {"b": 2}})"));
  for (cr<Str> file : {ryx::default_locale_path, english_locale_path})
    EXPECT_FALSE(has_duplicate_keys(load_res(file).text())) << file;
}

TEST(Locale_files, both_hold_the_same_keys_and_describe_themselves) {
  open_built_assets();
  const json russian = load_json_from_res(ryx::default_locale_path);
  const json english = load_json_from_res(english_locale_path);
  EXPECT_EQ(keys_of(russian), keys_of(english));
  for (cr<json> locale : {russian, english}) {
    EXPECT_TRUE(locale.at("info").at("name").is_string());
    EXPECT_TRUE(locale.at("info").at("author").is_string());
  }
  // Replaces the global store, so the lookup below reads the English texts.
  load_locale(english_locale_path);
  EXPECT_EQ(get_locale_str("common.error"), U"Error");
}

} // namespace
