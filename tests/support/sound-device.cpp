/*
 * Switches sound on and off by creating or removing one folder, while the configuration keeps
 * naming the same wave file inside it.
 */
#include "support/sound-device.hpp"

#include <cstdlib>
#include <filesystem>

#include "support/process-state.hpp"
#include "support/temp-dir.hpp"

namespace {

const Temp_dir& process_folder() {
  static const Temp_dir folder;
  return folder;
}

Str wave_folder() { return process_folder().path("wave"); }

Str wave_file() { return wave_folder() + "/out.wav"; }

// Takes the folder away after every test, so the next one starts without a device.
const Process_state_list sound_device_state(State_layer::engine,
                                            [] { return Restorers{play_no_sound}; });

} // namespace

void use_test_sound_device() {
  const Str config =
      process_folder().write("alsoft.conf",
                             "[general]\ndrivers=wave\nchannels=stereo\nsample-type=int16\n"
                             "frequency=44100\n[wave]\nfile=" +
                                 wave_file() + "\n");
  // Has to precede the listener's snapshot of the environment, or the variable would be unset
  // after the first test.
  setenv("ALSOFT_CONF", config.c_str(), 1);
}

Str play_sound_to_wave_file() {
  // Drops the recording of an earlier call.
  std::filesystem::remove_all(wave_folder());
  std::filesystem::create_directory(wave_folder());
  return wave_file();
}

void play_no_sound() { std::filesystem::remove_all(wave_folder()); }
