#include "engine/locale.hpp"

#include <nlohmann/json.hpp>

#include "util/error.hpp"
#include "util/unicode.hpp"

namespace {

void flatten_json_utf32(Store<Locale>& store, cr<Str> key, cr<json> node) {
  if (key == "info")
    return;
  if (node.is_string()) {
    auto locale = std::make_shared<Locale>();
    locale->text = utf8_to_32(node.get<Str>());
    store.push(str_tolower(key), locale);
  } else if (node.is_object()) {
    for (const auto& [name, member] : node.items())
      flatten_json_utf32(store, key + '.' + name, member);
  } else {
    throw ryx::Error("WTF?");
  }
}

Shared<Locale> find_locale(cr<Str> key) {
  return ryx::store_locale ? ryx::store_locale->find(key) : nullptr;
}

} // namespace

void load_locales_to_store(cr<json> document) {
  ryx::log_debug() << "JSON -> store_locale";
  auto store = std::make_shared<Store<Locale>>();
  for (const auto& [name, member] : document.items())
    flatten_json_utf32(*store, name, member);
  ryx::store_locale = std::move(store);
}

utf32 get_locale_str(cr<Str> key) {
  if (const auto locale = find_locale(key))
    return locale->text;
  if (!mute_locale_errors) {
    if (ryx::store_locale)
      ryx::log_error() << "not found string: " << in_quotes(key);
    else
      ryx::log_error() << "store_locale is not initialized\n";
    ryx::log_error() << "not finded string " << in_quotes(key);
  }
  return U"_ERR_(" + to_utf32(key) + U')';
}

std::optional<utf32> get_locale_str_with_check(cr<Str> key) {
  if (const auto locale = find_locale(key))
    return locale->text;
  if (ryx::store_locale)
    ryx::log_debug() << "not found string: " << in_quotes(key);
  return {};
}
