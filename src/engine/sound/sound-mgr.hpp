// The sound manager interface that all game code plays sounds through, and its global instance.
// Sounds are stored by key ("sfx/UI/close.flac") and each started one is reached by its id.
#pragma once

#include "engine/sound/audio.hpp"
#include "util/math/vec3.hpp"

// One started sound; 0 means none was started.
using Audio_id = std::uint64_t;

class Sound_mgr : Non_copyable {
public:
  virtual ~Sound_mgr() = default;

  // Starts the sound stored under the name; a gain of 0 or less starts nothing.
  virtual Audio_id play(cr<Str> name, Vec3 pos, Vec3 vel, real amplify, bool loop) = 0;
  virtual void set_listener_pos(Vec3 pos) = 0;
  virtual void stop(Audio_id id) = 0; // pauses; `resume` continues
  virtual void resume(Audio_id id) = 0;
  virtual void stop_all() = 0;
  virtual void resume_all() = 0;
  virtual void set_amplify(Audio_id id, real amplify) = 0;
  virtual void set_position(Audio_id id, Vec3 pos) = 0;
  virtual void set_velocity(Audio_id id, Vec3 vel) = 0;
  virtual void set_pitch(Audio_id id, real pitch) = 0;
  virtual bool is_playing(Audio_id id) const = 0;
  // Both replace an earlier sound of the same name.
  virtual void add_audio(cr<Str> name, cr<Audio> audio) = 0;
  virtual void move_audio(cr<Str> name, Audio&& audio) = 0;
  virtual void set_master_gain(real gain) = 0;
  virtual void set_doppler_factor(real factor) = 0;
  virtual void kill(Audio_id id) = 0; // ends the sound for good
  // Valid until the name is stored again.
  virtual cr<Audio> find_audio(cr<Str> name) const = 0;
  virtual void kill_all() = 0; // ends every sound, paused ones too
};

namespace ryx {
// Filled once at start-up, never null afterwards.
inline Unique<Sound_mgr> sound_mgr;
} // namespace ryx
