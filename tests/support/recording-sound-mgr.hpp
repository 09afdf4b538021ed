// A silent sound manager that remembers the sounds started and where the listener was put.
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

  Audio_id play(cr<Str> name, Vec3 pos, Vec3, real amplify, bool) override {
    played.push_back({name, pos, amplify});
    return played.size();
  }
  void set_listener_pos(Vec3 pos) override { listener_positions.push_back(pos); }
};

// Puts a recording manager in ryx::sound_mgr for the object's life.
class Recorded_sound : Non_copyable {
public:
  Recorded_sound() {
    auto recorder = std::make_unique<Recording_sound_mgr>();
    sound = recorder.get();
    ryx::sound_mgr = std::move(recorder);
  }
  ~Recorded_sound() { ryx::sound_mgr.reset(); }
  Recording_sound_mgr* sound;
};
