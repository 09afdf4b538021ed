// The configuration document as last read from its file. Keys that nothing reads survive a save.
#pragma once

#include "util/file/json-file.hpp"

namespace ryx {

extern json config;

class Error;
// The error of a value in the configuration file: it names the file and the key ("graphic.gamma").
Error config_value_error(cr<Str> key, cr<Str> reason);

} // namespace ryx
