// The configuration document as last read from its file. Keys that nothing reads survive a save.
#pragma once

#include "util/file/json-file.hpp"

namespace ryx {
extern json config;
}
