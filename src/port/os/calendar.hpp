// Calendar time, read through a clock that tests can replace.
#pragma once

#include <ctime>
#include <functional>
#include <string>

namespace os {

// Replaces the system's calendar clock; an empty function brings it back.
void set_calendar_clock(std::function<std::time_t()> clock);

// Seconds since the epoch.
std::time_t calendar_time();

// The clock's time in the local time zone, split into fields.
std::tm local_time();

// The current time written by a strftime pattern.
std::string format_local_time(const char* pattern);
std::string format_utc_time(const char* pattern);

} // namespace os
