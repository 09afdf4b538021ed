/*
 * Picks a locale file, reads it through the resource loader and flattens its nested JSON into a
 * list of dotted keys, which then fills a new ryx::store_locale. The two lookup functions read
 * that store and differ in what a missing key gives: a visible placeholder or an empty optional.
 * Lookups made before the first load count as missing keys.
 */
#include "engine/locale.hpp"

#include <nlohmann/json.hpp>

#include "engine/config-document.hpp"
#include "engine/resources.hpp"
#include "util/error.hpp"
#include "util/unicode.hpp"

namespace {

Shared<Locale> find_locale(cr<Str> key) {
  return ryx::store_locale ? ryx::store_locale->find(key) : nullptr;
}

// The first non-empty one wins: the argument, path.locale of the configuration, the default path.
Str chosen_locale_file(cr<Str> name) {
  if (!name.empty())
    return name;
  if (ryx::config.is_object() && ryx::config.contains("path")) {
    Str configured;
    try {
      // value() falls back only when "locale" is absent. A "path" that is no object, or a locale
      // that is no string, throws a JSON exception, which is rethrown naming the setting.
      configured = ryx::config.at("path").value("locale", ryx::default_locale_path);
    } catch (const json::exception& error) {
      throw ryx::config_value_error("path.locale", error.what());
    }
    if (!configured.empty())
      return configured;
  }
  return ryx::default_locale_path;
}

File read_locale_file(cr<Str> name) {
  try {
    return load_res(name);
  } catch (...) {
    ryx::log_error() << "ошибка при загрузке перевода " << in_quotes(name)
                     << ". Попытка загрузить перевод " << in_quotes(ryx::default_locale_path);
  }
  // Outside the try block: if the default cannot be read either, the exception reaches the caller
  // of load_locale.
  return load_res(ryx::default_locale_path);
}

} // namespace

void load_locale(cr<Str> name) {
  ryx::log_info() << "загрузка локализации...";
  const Str chosen = chosen_locale_file(name);
  ryx::log_info() << "файл для загрузки: " << in_quotes(chosen);
  const File file = read_locale_file(chosen);
  // Set only after a successful read, so a load that finds no file keeps the earlier name.
  ryx::locale_file = chosen;

  ryx::log_debug() << "parsing locale...";
  // Parsed before the store is touched: text that is not JSON leaves the old translations in use.
  const json document = parse_json(file.text(), in_quotes(chosen));
  try {
    load_locales_to_store(document);
  } catch (...) {
    throw ryx::Error("unknown error while parsing locale-JSON (" + chosen + ")");
  }
  ryx::log_debug() << "перевод загружен";
}

void load_locales_to_store(cr<json> document) {
  ryx::store_locale = std::make_shared<Store<Locale>>();
  ryx::log_debug() << "JSON -> store_locale";
  // Flattening can throw halfway, so the texts gather here first and none is pushed until the
  // whole document has passed.
  Locale_texts texts;
  for (const auto& [name, member] : document.items())
    flatten_json_utf32(texts, name, member);
  for (auto& [key, text] : texts) {
    auto locale = std::make_shared<Locale>();
    locale->text = std::move(text);
    ryx::store_locale->push(key, locale);
  }
}

void flatten_json_utf32(Locale_texts& texts, cr<Str> key, cr<json> node) {
  // Nested keys carry their parents' names, so only a top-level "info" matches; "menu.info" is
  // kept. The test comes before lower-casing and sees the file's own spelling.
  if (key == "info")
    return;
  if (node.is_string()) {
    texts.emplace_back(str_tolower(key), utf8_to_32(node.get<Str>()));
  } else if (node.is_object()) {
    for (const auto& [name, member] : node.items())
      flatten_json_utf32(texts, key + '.' + name, member);
  } else {
    throw ryx::Error("WTF?");
  }
}

utf32 get_locale_str(cr<Str> key) {
  if (const auto locale = find_locale(key))
    return locale->text;
  if (!mute_locale_errors) {
    if (ryx::store_locale) {
      ryx::log_error() << "not found string: " << in_quotes(key);
    } else {
      ryx::log_error() << "store_locale is not initialized\n";
    }
    ryx::log_error() << "not finded string " << in_quotes(key);
  }
  // The placeholder shows the key on the screen: "common.error" gives "_ERR_(common.error)".
  return U"_ERR_(" + to_utf32(key) + U')';
}

std::optional<utf32> get_locale_str_with_check(cr<Str> key) {
  if (const auto locale = find_locale(key))
    return locale->text;
  if (ryx::store_locale)
    ryx::log_debug() << "not found string: " << in_quotes(key);
  return {};
}
