// Where the game's files lie. Every path is `launch_dir` followed by one of these.
#pragma once

#include "util/types.hpp"

// The executable's directory with a trailing "/"; the host sets it at start-up.
inline Str launch_dir = "./";

namespace ryx::path {

inline const Str base = "./../";

inline const Str config_dir = base + "configs/";
inline const Str config_file = config_dir + "config.json";
inline const Str nickname_file = config_dir + "nickname.dat";
inline const Str miniature_file = config_dir + "miniature.dat"; // reserved

// The configuration can change these.
inline Str screenshots = base + "screenshots/";
inline Str resources = base + "resources.zip";
inline Str os_resources_dir = base + "../resources/";
inline Str replays_dir = base + "replays/";
inline const Str default_log_file = base + "log.txt";
inline Str log_file = default_log_file;

} // namespace ryx::path
