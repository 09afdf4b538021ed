/*
 * Turns command-line words into the steps that the scene run plays, one step per word and in the
 * same order. Each word is tried as text, a tick count, a key name and then a hold. The first word
 * that fits none of them throws, so the caller gets the whole list or nothing.
 */
#include "steps.hpp"

#include <charconv>
#include <optional>

#include "util/error.hpp"
#include "util/text.hpp"
#include "util/unicode.hpp"

namespace {

using ryx::keycode;

constexpr std::pair<Cstr, keycode> key_names[]{
    {"up", keycode::up},
    {"down", keycode::down},
    {"left", keycode::left},
    {"right", keycode::right},
    {"focus", keycode::focus},
    {"shoot", keycode::shoot},
    {"bomb", keycode::bomb},
    {"mode", keycode::mode},
    {"escape", keycode::escape},
    {"enable", keycode::enable},
    {"f5", keycode::f5},
    {"f4", keycode::f4},
    {"debug", keycode::debug},
    {"console", keycode::console},
    {"text_delete", keycode::text_delete},
    {"fps", keycode::fps},
    {"fulscrn", keycode::fulscrn},
    {"screenshot", keycode::screenshot},
};

std::optional<keycode> key_of(std::string_view name) {
  for (const auto& [key_name, key] : key_names)
    if (name == key_name)
      return key;
  return {};
}

// The whole text must be a number that fits an int: "12" gives 12, while "12x", "-1", an empty
// text and an overflowing number give nothing.
std::optional<int> count_of(std::string_view text) {
  int count = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
  if (error != std::errc{} || end != text.data() + text.size() || count < 0)
    return {};
  return count;
}

Step parse_step(cr<Str> word) {
  if (word.starts_with("text:"))
    return {.idle_ticks = 1, .text = utf8_to_32(word.substr(5))};
  if (const auto count = count_of(word))
    return {.idle_ticks = *count};
  // The idle tick releases the key, so "up up" makes two separate presses.
  if (const auto key = key_of(word))
    return {.key = *key, .down_ticks = 1, .idle_ticks = 1};
  if (word.starts_with("hold:")) {
    // For "hold:up:30" the rest is "up:30", split into the key up and 30 ticks. A bad key or count
    // falls through to the throw.
    const std::string_view rest = std::string_view(word).substr(5);
    const auto colon = rest.find(':');
    if (colon != std::string_view::npos) {
      const auto key = key_of(rest.substr(0, colon));
      const auto count = count_of(rest.substr(colon + 1));
      if (key && count)
        return {.key = *key, .down_ticks = *count, .idle_ticks = 1};
    }
  }
  throw ryx::Error("unknown step " + in_quotes(word));
}

} // namespace

std::vector<Step> parse_steps(cr<Strs> words) {
  std::vector<Step> steps;
  for (cr<Str> word : words)
    steps.push_back(parse_step(word));
  return steps;
}
