/*
 * Picks the sound manager at start-up and decides which resource names are sounds and what key
 * they get.
 */
#include "engine/sound/sound-loading.hpp"

#include <algorithm>
#include <array>
#include <filesystem>

#include "engine/sound/sound-mgr-nosound.hpp"
#include "engine/sound/sound-mgr-oal.hpp"
#include "util/error.hpp"
#include "util/log.hpp"
#include "util/text.hpp"

Unique<Sound_mgr> make_sound_mgr() {
  try {
    // Only ryx::Error leads to the silent manager; an exception of another type passes through to
    // the caller.
    return std::make_unique<Sound_mgr_oal>();
  } catch (const ryx::Error& error) {
    ryx::log_error() << "Error while initialize OpenAL sound system. Sound disabled";
    ryx::log_error() << "Details: " << error.what();
    sound_device_error = true;
    return std::make_unique<Sound_mgr_nosound>();
  }
}

bool is_audio_file(cr<Str> name) {
  static constexpr std::array<std::string_view, 4> extensions{".ogg", ".mp3", ".opus", ".flac"};
  // The extension is compared exactly, dot included, so "audio/a.FLAC" is not accepted.
  return name.find("audio/") != Str::npos &&
         std::ranges::find(extensions, std::filesystem::path(name).extension().native()) !=
             extensions.end();
}

Str sound_key(Str name) {
  delete_all(name, "audio/");
  return name;
}
