// The Cosmic: it fades in, opens its eyes, pulls everything near towards itself, fills the sky
// with blinking stars and, once its eyes are open, fires bursts of accelerating bullets.
#pragma once

#include "game/entity/enemy/proto-enemy.hpp"
#include "game/entity/heat-distort.hpp"
#include "util/math/timer.hpp"

class Cosmic final : public Proto_enemy {
public:
  static constexpr Cstr star_name = "particle.blink.star";

  // What its entry in the entities file sets; the loader reads it once and copies it whole into
  // every Cosmic it makes.
  struct Settings {
    Anim* anim_a = nullptr;     // while the eyes are closed
    Anim* anim_b = nullptr;     // once they are open
    real eyes_open_timeout = 0; // seconds, as the timer periods
    real fade_in_time = 0;
    real shoot_period = 0;
    real particle_period = 0;
    real magnet_range = 0;
    real magnet_power = 0;
    real bullet_spawn_range = 0;
    real bullet_speed = 0;
    real bullet_accel = 0;
    real bullet_predict_speed = 0;
    Str bullet_name;
    Heat_distort heat_settings;
    int bullet_count = 0;
    Anim* contour = nullptr;
  };

  Settings settings;
  Timer fade_in, eyes_open_timer, shoot_timer, particle_timer;
  bool faded_in = false;
  bool eyes_open = false;

  Cosmic() { type_hash = type_hash_of<Cosmic>(); }

  void update(Delta_time dt) override;

  class Loader;

private:
  void spawn_stars();
  void pull();
  // False while the fade or the eyes still wait.
  bool fade_in_step(Delta_time dt);
  bool open_eyes_step(Delta_time dt);
  void fire();
};

// Every key is required.
class Cosmic::Loader final : public Proto_enemy::Loader {
public:
  explicit Loader(cr<json> node);
  Entity* operator()(Entity* master, Vec pos, Entity* parent) override;

private:
  Settings _settings;
};
