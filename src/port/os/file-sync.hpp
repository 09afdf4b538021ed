// Forcing written data out to the disk.
#pragma once

#include <string>

namespace os {

// Returns once the file's bytes are on the disk; false when they could not be put there.
bool sync_file(const std::string& path);

} // namespace os
