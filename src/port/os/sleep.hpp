// Sleeping on the monotonic clock.
#pragma once

#include <chrono>

namespace os {

// Sleeps the whole duration even when signals interrupt it; returns at once for zero or less.
void sleep_for(std::chrono::nanoseconds duration);

} // namespace os
