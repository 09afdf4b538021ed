// Console colours: ANSI escapes, used only on streams that are terminals.
#pragma once

#include <string_view>

namespace os {

enum class Console_stream { out, err };
enum class Console_color { grey, yellow, blue, red };

bool is_terminal(Console_stream stream);

// The escape that switches to the colour; grey is the terminal's own default.
std::string_view color_escape(Console_color color);

} // namespace os
