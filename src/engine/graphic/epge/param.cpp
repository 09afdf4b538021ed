/*
 * Converts setting text to values and back, with one overload per number type so that
 * Param_number's parse and format work for both.
 */
#include "engine/graphic/epge/param.hpp"

#include "util/number-text.hpp"
#include "util/text.hpp"

namespace epge {

Str number_to_text(int number) { return std::to_string(number); }
Str number_to_text(double number) { return real_to_str(number); }
// The unnamed argument only selects the overload, since a return type cannot.
int text_to_number(cr<Str> text, int) { return str_to_int(text); }
double text_to_number(cr<Str> text, double) { return str_to_real(text); }

void Param_bool::set_value(cr<Str> text) {
  // Entries must be lower case, as the text is lowered first: "Yes" matches "yes", while unlisted
  // text gives false.
  static constexpr std::string_view true_words[]{"true", "+",      "yes",     "1",
                                                 "on",   "enable", "enabled", "ok"};
  *value = std::ranges::find(true_words, str_tolower(text)) != std::end(true_words);
}

} // namespace epge
