// A silent sound manager that remembers the sounds started, where the listener was put and how
// often all sounds were paused, resumed and ended.
#pragma once

#include "engine/sound/sound-mgr-nosound.hpp"

class Recording_sound_mgr final : public Sound_mgr_nosound {
public:
  struct Played {
    Str name;
    Vec3 pos;
    real amplify = 0;
  };
  std::vector<Played> played;
  std::vector<Vec3> listener_positions;
  int stop_alls = 0, resume_alls = 0, kill_alls = 0;

  Audio_id play(cr<Str> name, Vec3 pos, Vec3, real amplify, bool) override {
    played.push_back({name, pos, amplify});
    return played.size();
  }
  void set_listener_pos(Vec3 pos) override { listener_positions.push_back(pos); }
  void stop_all() override { ++stop_alls; }
  void resume_all() override { ++resume_alls; }
  void kill_all() override { ++kill_alls; }
};

// Puts a recording manager in ryx::sound_mgr, where it stays until the test has ended.
class Recorded_sound : Non_copyable {
public:
  Recorded_sound() {
    auto recorder = std::make_unique<Recording_sound_mgr>();
    sound = recorder.get();
    ryx::sound_mgr = std::move(recorder);
  }
  Recording_sound_mgr* sound;
};
