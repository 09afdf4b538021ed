// The locale files that the game ships.
#include <nlohmann/json.hpp>

#include "devkit/built-assets.hpp"
#include "engine/locale.hpp"
#include "engine/resources.hpp"
#include "support/checks.hpp"

namespace {

const Str english_locale_path = "locales/EN (R.Y.X team).json";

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

TEST(Locale_files, both_hold_the_same_keys_and_describe_themselves) {
  open_built_assets();
  const json russian = load_json_from_res(ryx::default_locale_path);
  const json english = load_json_from_res(english_locale_path);
  EXPECT_EQ(keys_of(russian), keys_of(english));
  for (cr<json> locale : {russian, english}) {
    EXPECT_TRUE(locale.at("info").at("name").is_string());
    EXPECT_TRUE(locale.at("info").at("author").is_string());
  }
  load_locale(english_locale_path);
  EXPECT_EQ(get_locale_str("common.error"), U"Error");
}

} // namespace
