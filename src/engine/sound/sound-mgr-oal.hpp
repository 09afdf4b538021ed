// The OpenAL sound manager. Every started sound is one OpenAL source fed by a short queue of
// streaming buffers; an update thread refills the buffers OpenAL has played and ends stopped
// sounds.
#pragma once

#include "engine/sound/sound-mgr.hpp"

class Sound_mgr_oal final : public Sound_mgr {
public:
  // Opens the default device and starts the update thread.
  // Throws ryx::Error, with nothing left open, when no device or context can be had.
  Sound_mgr_oal();
  ~Sound_mgr_oal() override;

  Audio_id play(cr<Str> name, Vec3 pos, Vec3 vel, real amplify, bool loop) override;
  void set_listener_pos(Vec3 pos) override;
  void stop(Audio_id id) override;
  void resume(Audio_id id) override;
  void stop_all() override;
  void resume_all() override;
  void set_amplify(Audio_id id, real amplify) override;
  void set_position(Audio_id id, Vec3 pos) override;
  void set_velocity(Audio_id id, Vec3 vel) override;
  void set_pitch(Audio_id id, real pitch) override;
  bool is_playing(Audio_id id) const override;
  void add_audio(cr<Str> name, cr<Audio> audio) override;
  void move_audio(cr<Str> name, Audio&& audio) override;
  void set_master_gain(real gain) override;
  void set_doppler_factor(real factor) override;
  void kill(Audio_id id) override;
  cr<Audio> find_audio(cr<Str> name) const override;
  void kill_all() override;

private:
  struct Impl;
  Unique<Impl> _impl;
};
