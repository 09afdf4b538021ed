/*
 * Sends every reading through calendar_time(), which asks the replacement clock if one is set. The
 * local and UTC variants differ only in the split function they pass, localtime_r or gmtime_r.
 */
#include "port/os/calendar.hpp"

#include <time.h>

#include <array>

namespace os {
namespace {

// Outlives the log, which asks for the time while the process exits.
[[gnu::init_priority(101)]] std::function<std::time_t()> replaced_clock;

std::tm split_time(std::tm* (*split)(const std::time_t*, std::tm*)) {
  const std::time_t now = calendar_time();
  std::tm fields{};
  split(&now, &fields);
  return fields;
}

std::string format_time(const char* pattern, std::tm* (*split)(const std::time_t*, std::tm*)) {
  const std::tm fields = split_time(split);
  std::array<char, 128> text{};
  // strftime returns the length without the closing zero, or 0 when the text does not fit into 128
  // bytes, which gives an empty string.
  return {text.data(), std::strftime(text.data(), text.size(), pattern, &fields)};
}

} // namespace

void set_calendar_clock(std::function<std::time_t()> clock) { replaced_clock = std::move(clock); }

std::time_t calendar_time() { return replaced_clock ? replaced_clock() : std::time(nullptr); }

std::tm local_time() { return split_time(localtime_r); }

std::string format_local_time(const char* pattern) { return format_time(pattern, localtime_r); }

std::string format_utc_time(const char* pattern) { return format_time(pattern, gmtime_r); }

} // namespace os
