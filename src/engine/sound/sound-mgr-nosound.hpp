// The silent sound manager, used when no sound device can be opened: it keeps nothing.
#pragma once

#include "engine/sound/sound-mgr.hpp"

// Implements the sound manager interface without a device, so game code can make the same calls
// whether or not sound works. Starting a sound gives 0, the id for none started, and no id ever
// counts as playing. Sounds handed over for storage are ignored.
class Sound_mgr_nosound : public Sound_mgr {
public:
  Audio_id play(cr<Str>, Vec3, Vec3, real, bool) override { return 0; }
  void set_listener_pos(Vec3) override {}
  void stop(Audio_id) override {}
  void resume(Audio_id) override {}
  void stop_all() override {}
  void resume_all() override {}
  void set_amplify(Audio_id, real) override {}
  void set_position(Audio_id, Vec3) override {}
  void set_velocity(Audio_id, Vec3) override {}
  void set_pitch(Audio_id, real) override {}
  bool is_playing(Audio_id) const override { return false; }
  void add_audio(cr<Str>, cr<Audio>) override {}
  void move_audio(cr<Str>, Audio&&) override {}
  void set_master_gain(real) override {}
  void set_doppler_factor(real) override {}
  void kill(Audio_id) override {}
  cr<Audio> find_audio(cr<Str> name) const override; // always throws
  void kill_all() override {}
};
