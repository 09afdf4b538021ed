// Where the running executable lies.
#pragma once

#include <string>

namespace os {

// A path that opens the running executable.
inline const std::string executable_file = "/proc/self/exe";

// The executable's directory with a trailing "/"; "./" when the system does not tell.
std::string executable_dir();

} // namespace os
