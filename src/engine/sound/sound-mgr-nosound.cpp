/*
 * Makes a lookup throw, as there is no stored Audio to refer to.
 */
#include "engine/sound/sound-mgr-nosound.hpp"

#include "util/error.hpp"

cr<Audio> Sound_mgr_nosound::find_audio(cr<Str>) const {
  throw ryx::Error("called find_audio in nosound mode");
}
