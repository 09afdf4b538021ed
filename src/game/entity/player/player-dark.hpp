// The player's ship of the game ("player.boo.dark"): eight-way movement with a slower focus
// mode and vertical boosts, salvos of bullets that cost energy, energy regeneration, a contour
// that flickers when energy runs low and sparks around the cockpit.
#pragma once

#include "game/entity/anim-info.hpp"
#include "game/entity/collidable-info.hpp"
#include "game/entity/entity-loader.hpp"
#include "game/entity/player/player.hpp"
#include "util/math/timer.hpp"

class Player_dark : public Player {
public:
  static constexpr Cstr bullet_name = "bullet.player.small";
  static constexpr double max_salvos_per_update = 1;

  Timer shoot_timer{.max_count = max_salvos_per_update};
  real max_speed = 0;   // pixels per second
  real focus_speed = 0; // the same while focusing
  std::int64_t shoot_price = 0;
  std::int64_t energy_regen = 0; // per tick
  int shots_per_salvo = 0;
  real spread = 0;         // degrees
  real focused_spread = 0; // degrees
  real bullet_speed = 0;   // pixels per second
  real boost_up = 0;       // factor on the vertical velocity while going up without focus
  real boost_down = 0;
  real blink_level = 0; // energy at or below which the contour flickers
  real spark_length = 0;

  // Keeps the type hash of Player.
  Player_dark() = default;

  // Nothing at all with disable_render.
  void draw(Image& dst, Vec offset) const override;
  // Energy, then the Player's update, then the keys: movement, boosts and shooting.
  void update(Delta_time dt) override;

  class Loader;

private:
  void move_by_keys();
  void shoot(Delta_time dt);
  void fire_salvo(bool focus);
  void draw_contour_warning() const;
  void draw_sparks(Image& dst) const;
};

// Reads the "player.boo.dark" entry; its "animation" and "shoot" members are required objects.
class Player_dark::Loader final : public Entity_loader {
public:
  explicit Loader(cr<json> node);
  // Always new memory: no dead entity carries the class's own type hash.
  Entity* operator()(Entity* master, Vec pos, Entity* parent) override;

private:
  Collidable_info _collision;
  Anim_info _anim;
  real _blink_percent = 0;
  real _spark_length = 0;
  real _force = 0, _focus_force = 0, _max_speed = 0, _focus_speed = 0;
  real _boost_up = 0, _boost_down = 0;
  std::int64_t _fuel = 0, _energy_max = 0;
  real _shoot_timer = 0, _spread = 0, _focused_spread = 0, _shoot_speed = 0;
  std::int64_t _shoot_price = 0, _energy_regen = 0, _shots = 0;
};

// Keeps the entity's sprite on the canvas: a coordinate that leaves [low, high) is put back
// inside, and the speed drops to a quarter.
struct Bound_off_screen {
  Vec low, high;
  void operator()(Entity& entity, Delta_time dt) const;
};
