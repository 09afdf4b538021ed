/*
 * Tests a stream with isatty and maps colours to ANSI escapes.
 */
#include "port/os/console.hpp"

#include <unistd.h>

namespace os {

bool is_terminal(Console_stream stream) {
  return isatty(stream == Console_stream::out ? STDOUT_FILENO : STDERR_FILENO) != 0;
}

std::string_view color_escape(Console_color color) {
  switch (color) {
    case Console_color::yellow: return "\x1b[93m";
    case Console_color::blue: return "\x1b[94m";
    case Console_color::red: return "\x1b[91m";
    // Leaves the switch for the reset sequence, which a value outside the enumeration gets too.
    case Console_color::grey: break;
  }
  return "\x1b[0m";
}

} // namespace os
