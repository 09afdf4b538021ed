/*
 * Hashes the executable and the resource archive, and fills a new sound manager from the audio
 * resources. Both jobs read whole files into memory, and an error in either leaves through an
 * exception.
 */
#include "main/app/start-up.hpp"

#include "engine/paths.hpp"
#include "engine/resources.hpp"
#include "engine/sound/audio-loader.hpp"
#include "engine/sound/sound-loading.hpp"
#include "main/app/sha256.hpp"
#include "port/os/executable.hpp"
#include "util/error.hpp"
#include "util/file/file-reader.hpp"
#include "util/log.hpp"
#include "util/text.hpp"

void init_validation_info() {
  // Both digest strings stay empty here, and neither file is read.
  if (ryx::build_preset == "fast-build-x32" || ryx::build_preset == "fast-build-x64")
    return;
  ryx::exe_sha256 = sha256_hex(mem_from_file(os::executable_file));
  ryx::resources_sha256 = sha256_hex(mem_from_file(launch_dir + ryx::path::resources));
  ryx::log_info() << "game executable SHA256: " << ryx::exe_sha256;
  ryx::log_info() << "game resources.zip SHA256: " << ryx::resources_sha256;
}

void load_sounds() {
  ryx::log_info() << "загрузка звуков...";
  ryx::sound_mgr = make_sound_mgr();
  ryx::sound_mgr->set_doppler_factor(15.0);

  Strs names;
  // Picks the audio files out of all resources by name.
  for (cr<Str> name : get_all_res_names(true))
    if (is_audio_file(name))
      names.push_back(name);
  if (names.empty())
    throw ryx::Error("file_names is empty (bad path or empty dir)");

  for (cr<Str> name : names) {
    const File file = load_res(name); // an empty archive entry comes without its name
    // Checked before decoding, so that the error can name the resource.
    if (file.data.empty())
      throw ryx::Error("sound file " + in_quotes(name) + " is empty");
    // Stored under sound_key(name), not under the resource name itself.
    ryx::sound_mgr->move_audio(sound_key(name), load_audio_from_memory(file));
  }
}
