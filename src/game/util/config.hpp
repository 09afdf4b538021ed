// The settings file "config.json": which setting each key holds, reading it and writing it back.
#pragma once

#include "util/file/json-file.hpp"

// Reads the file into ryx::config and the settings, and applies those that need an action.
// A missing key keeps the setting's current value, except first_start, resize_mode and
// target_fps; so does a number out of range, with a warning. A file that does not parse throws
// ryx::Error naming it; JSON type errors and folders that cannot be made throw naming the key.
void load_config();

// Writes the settings into ryx::config, then the nickname file and the configuration file.
// After a load that could not read the file, the file is left alone. What the last load could not
// apply (the palette, the gamma and the key bindings before the window exists) keeps the file's
// values, and so does a key without a binding.
void save_config();

// Until the next load, saving leaves the file alone, as at start-up; for tests that share a
// process.
void forget_loaded_config();

// Warns when a settings node is null or empty.
void node_check(cr<json> node);
