// What start-up needs to give the game its sound: the manager, with the silent one in reserve,
// and which resources are sound files and under which key each is stored.
#pragma once

#include "engine/sound/sound-mgr.hpp"

// Set when the OpenAL manager could not be made; the shell clears it when it tells the player.
inline bool sound_device_error = false;

// The OpenAL manager, or, when it cannot be made, the silent one: then the failure is logged
// and `sound_device_error` set.
Unique<Sound_mgr> make_sound_mgr();

// Whether the resource is a sound file: "audio/" somewhere in the name and the extension
// ".ogg", ".mp3", ".opus" or ".flac", in lower case.
bool is_audio_file(cr<Str> name);

// The name with every "audio/" removed: "audio/sfx/UI/close.flac" gives "sfx/UI/close.flac".
Str sound_key(Str name);
