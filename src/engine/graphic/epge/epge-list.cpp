/*
 * Turns the configuration's effect node into the live list and back. Loading empties the list,
 * bounds the number of entries, builds each effect by its id and writes the stored values through
 * parameter objects that edit the effect directly. The typed reader gives a value, a fallback for
 * what is missing, or nothing for what is unusable, and on nothing the caller drops that part.
 * Saving writes the same EPGE_n and PARAM_n keys with their counts, so the two directions must
 * change together.
 */
#include "engine/graphic/epge/epge-list.hpp"

#include <charconv>
#include <climits>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/graphic/epge/registry.hpp"
#include "engine/locale.hpp"
#include "util/cleanup-guard.hpp"
#include "util/file/json-number.hpp"
#include "util/log.hpp"
#include "util/text.hpp"

namespace {

// Missing, null and empty entries are skipped without a word.
bool is_blank(cr<json> node) {
  return node.is_null() || ((node.is_object() || node.is_array()) && node.empty());
}

// A missing key yields a reference to one shared null, so callers need only test for null; being
// static, it outlives the call. A node that is not an object gives the same null, because find
// then returns end().
cr<json> child(cr<json> node, cr<Str> key) {
  static const json missing;
  const auto found = node.find(key);
  return found == node.end() ? missing : *found;
}

// An object in the node, made anew when the file held something else there.
json& object_in(json& node, cr<Str> key) {
  json& member = node[key];
  if (!member.is_object())
    member = json::object();
  return member;
}

void warn_wrong_type(cr<Str> where, cr<json> node) {
  ryx::log_warning() << "load_epges: " << in_quotes(where) << " has the wrong type ("
                     << node.type_name() << "), skipped";
}

// The member, its fallback when missing, or nothing when it has another type.
template <class T>
std::optional<T> member(cr<json> object, cr<Str> key, T fallback, cr<Str> where) {
  cr<json> node = child(object, key);
  // An explicit null counts as missing, so the fallback comes back without a log line.
  if (node.is_null())
    return fallback;
  if constexpr (std::is_same_v<T, Str>) {
    if (node.is_string())
      return node.get<Str>();
  } else if (node.is_number()) {
    const auto number = checked_number<T>(node);
    if (!number)
      ryx::log_warning() << "load_epges: " << in_quotes(where + "." + key) << " = " << node.dump()
                         << " is out of range, skipped";
    return number;
  }
  warn_wrong_type(where + "." + key, node);
  return {};
}

// The entry's object, or null when it is blank or not an object.
const json* entry_of(cr<json> parent, cr<Str> key, cr<Str> where) {
  cr<json> entry = child(parent, key);
  if (is_blank(entry))
    return nullptr;
  if (!entry.is_object()) {
    warn_wrong_type(where, entry);
    return nullptr;
  }
  return &entry;
}

// One past the highest n of the node's "EPGE_n" members: no count beyond it can find an effect.
int entries_named_below(cr<json> node) {
  int end = 0;
  for (const auto& [key, value] : node.items()) {
    constexpr std::string_view prefix = "EPGE_";
    if (!key.starts_with(prefix))
      continue;
    int index = 0;
    const char* last = key.data() + key.size();
    const auto [stop, error] = std::from_chars(key.data() + prefix.size(), last, index);
    // The digits must reach the key's end, so "EPGE_3x" does not count; INT_MAX is refused because
    // index + 1 would overflow. Keys EPGE_0 and EPGE_7 give 8.
    if (error == std::errc{} && stop == last && index >= 0 && index < INT_MAX)
      end = std::max(end, index + 1);
  }
  return end;
}

void load_param(epge::Param& param, cr<json> entry, cr<Str> where, cr<Str> effect) {
  const auto title = member<Str>(entry, "title_id", "", where);
  const auto value = member<Str>(entry, "value", "", where);
  if (!title || !value)
    return;
  // The stored title must match the parameter at this position, so a value does not land in a
  // different setting when an effect's parameters have changed order.
  if (*title == param.name)
    param.set_value(*value);
  else
    ryx::log_warning() << "Несовпадение параметра " << in_quotes(param.name) << " эффекта "
                       << in_quotes(effect) << ". Параметр проигнорирован";
}

void load_params(epge::Base& effect, cr<json> entry, cr<Str> where, cr<Str> id) {
  const auto count = member<int>(entry, "param_count", 0, where);
  if (!count || *count <= 0)
    return;
  const auto params = effect.params();
  if (static_cast<std::size_t>(*count) > params.size())
    ryx::log_warning() << "load_epges: " << in_quotes(where) << " has " << *count
                       << " parameters, the effect " << in_quotes(id) << " only " << params.size()
                       << "; the rest skipped";
  // A count of 5 for an effect with 2 parameters reads PARAM_0 and PARAM_1. The count is above 0
  // here, so the cast cannot wrap.
  const auto usable = std::min(static_cast<std::size_t>(*count), params.size());
  for (std::size_t j = 0; j < usable; ++j) {
    const Str key = "PARAM_" + std::to_string(j);
    if (const json* param = entry_of(entry, key, where + "." + key))
      load_param(*params[j], *param, where + "." + key, id);
  }
}

void load_effect(cr<json> entry, cr<Str> where) {
  const auto id = member<Str>(entry, "name", "", where);
  if (!id || id->empty())
    return;
  auto effect = make_epge(*id);
  if (!effect)
    return;
  epge::Base& added = *epge_list.emplace_back(std::move(effect));
  load_params(added, entry, where, *id);
}

} // namespace

void load_epges(cr<json> node) {
  // Cleared before any check, so a blank or mistyped node leaves no effects rather than the old
  // ones.
  epge_list.clear();
  if (is_blank(node))
    return;
  if (!node.is_object()) {
    warn_wrong_type("graphic.epge", node);
    return;
  }
  const auto count = member<int>(node, "epge_count", 0, "graphic.epge");
  if (!count || *count <= 0)
    return;
  // A count of 1000000 with only EPGE_0 to EPGE_2 present makes 3 rounds, not a million.
  const int entries = std::min(*count, entries_named_below(node));

  // Some effects ask the locale for their texts, and the first load comes before the locale.
  const Cleanup_guard mute([] { mute_locale_errors = true; }, [] { mute_locale_errors = false; });
  for (int i = 0; i < entries; ++i) {
    const Str key = "EPGE_" + std::to_string(i);
    if (const json* entry = entry_of(node, key, "graphic.epge." + key))
      load_effect(*entry, "graphic.epge." + key);
    // Tested after loading, so only effects really built count towards the limit: blank or unknown
    // entries take no place. The one over it is removed again.
    if (epge_list.size() > max_epge_count) {
      epge_list.pop_back();
      ryx::log_warning() << "load_epges: " << in_quotes("graphic.epge") << " holds more than "
                         << max_epge_count << " effects; those from "
                         << in_quotes("graphic.epge." + key) << " on are skipped";
      return;
    }
  }
}

void save_epges(json& node) {
  if (!node.is_object())
    node = json::object();
  std::size_t index = 0;
  for (cr<Unique<epge::Base>> effect : epge_list) {
    const Str id = effect->name();
    if (id.empty())
      continue;
    json& entry = object_in(node, "EPGE_" + std::to_string(index++));
    entry["name"] = id;
    const auto params = effect->params();
    entry["param_count"] = params.size();
    for (std::size_t j = 0; j < params.size(); ++j) {
      json& param = object_in(entry, "PARAM_" + std::to_string(j));
      param["title_id"] = params[j]->name;
      param["value"] = params[j]->get_value();
    }
  }
  // Entries of a longer earlier list stay in the node, but loading stops at this count: when 5
  // effects shrink to 2, EPGE_2 to EPGE_4 are ignored.
  node["epge_count"] = index;
}
