// Where the tests' sound goes. OpenAL Soft reads its configuration once, at the first OpenAL call
// of a process, so one configuration serves every test of a program: a wave writer into a file
// in a folder of the process. While the folder is missing no device opens; it is missing at the
// start of every test.
#pragma once

#include "util/types.hpp"

// Points OpenAL at the configuration; the test programs' main does it before any test.
void use_test_sound_device();

// A device opened from now on writes into the WAV file of the path given, which is complete once
// the device is closed.
Str play_sound_to_wave_file();

// No device opens from now on.
void play_no_sound();
