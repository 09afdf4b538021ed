/*
 * Builds dotted locale keys on one shared prefix and looks them up: "fading" with "name" asks for
 * "epge.effect.fading.name".
 */
#include "engine/graphic/epge/effect-texts.hpp"

#include "engine/locale.hpp"

namespace epge {

namespace {

const Str prefix = "epge.effect.";

} // namespace

utf32 effect_text(std::string_view key, std::string_view field) {
  return get_locale_str(prefix + Str(key) + "." + Str(field));
}

utf32 param_text(std::string_view key, std::string_view param, std::string_view field) {
  return get_locale_str(prefix + Str(key) + ".param." + Str(param) + "." + Str(field));
}

} // namespace epge
