// The locale texts of effects and of their parameters, under "epge.effect.<key>.": an effect's
// "name" and "desc", a parameter's "param.<id>.name" and "param.<id>.desc".
#pragma once

#include "util/types.hpp"

namespace epge {

// `field` is "name" or "desc".
utf32 effect_text(std::string_view key, std::string_view field);
utf32 param_text(std::string_view key, std::string_view param, std::string_view field);

} // namespace epge
