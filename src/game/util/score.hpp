// The score of the current run; the HUDs show it divided by 100.
#pragma once

#include <cstdint>

namespace ryx {
inline std::int64_t score = 0; // set to 0 when a game starts
}
