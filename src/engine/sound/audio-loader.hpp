// Reading sound files into Audio values: the codec by extension and the header of the stream.
// Nothing is decoded here; playback decodes.
#pragma once

#include "engine/sound/audio.hpp"
#include "util/file/file.hpp"

// The codec comes from the extension: ".ogg" and ".vorbis", ".flac", ".opus", ".raw", ".dat",
// ".bin". Throws ryx::Error for an empty path, another extension, Opus, or a damaged file.
Audio load_audio_from_memory(cr<File> file);

// Read the stream header; throw ryx::Error naming the path when the bytes do not open.
Audio load_flac(cr<Bytes> data, cr<Str> path);
Audio load_vorbis(cr<Bytes> data, cr<Str> path);
