// The start-up steps of the game that no other unit owns: the digests of the executable and the
// resources, and the sound manager with every sound file.
#pragma once

#include "engine/version.hpp"
#include "util/types.hpp"

namespace ryx {

// Fast builds skip the digests.
inline const Str build_preset = build_info.preset;

inline Str exe_sha256;
inline Str resources_sha256;

} // namespace ryx

// Logs the SHA-256 of the running executable and of the resource archive.
// Throws ryx::Error when either cannot be read.
void init_validation_info();

// Makes ryx::sound_mgr, silent when no device opens, and hands it every sound resource.
// Throws ryx::Error when there is no sound resource or one cannot be read or decoded.
void load_sounds();
