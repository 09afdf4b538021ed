// The ASCII-art title banners, one of which the log shows at start-up.
#pragma once

#include "util/types.hpp"

inline constexpr std::size_t banner_count = 48;

// Built on first use.
cr<Strs> title_banners();
