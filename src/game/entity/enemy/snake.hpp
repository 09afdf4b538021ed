// The snake: a head that heads straight for the player and a chain of segments, each following
// the one before it, that die one after another once the head is gone. Every link is held by
// pointer and uid, so an entity rebuilt in the dead one's memory is never mistaken for it.
#pragma once

#include "game/entity/enemy/proto-enemy.hpp"

class Enemy_snake_head final : public Proto_enemy {
public:
  Str tail_name;
  int segment_count = 0;
  real speed = 0;
  real kill_delay = 0; // seconds between the deaths of two segments
  bool scatter_if_head_death = false;
  Entity* first_segment = nullptr; // not owned
  std::uint16_t first_segment_uid = 0;

  Enemy_snake_head() { type_hash = type_hash_of<Enemy_snake_head>(); }

  // Turns straight towards the target every tick.
  void update(Delta_time dt) override;
  // Cuts the first segment loose.
  void process_kill() override;

  class Loader;
};

class Enemy_snake_tail final : public Proto_enemy {
public:
  real start_motion_radius = 0; // within it of its master a segment stands still
  std::uint16_t master_uid = 0;

  Enemy_snake_tail() { type_hash = type_hash_of<Enemy_snake_tail>(); }

  // Follows its master while the master lives and the segment ignores scatters.
  void update(Delta_time dt) override;

  class Loader;
};

// Whether an entity held by pointer and uid is still that entity and alive.
bool still_live(const Entity* held, std::uint16_t uid);

class Enemy_snake_head::Loader final : public Proto_enemy::Loader {
public:
  // "speed" and the "tail" object with "name" and "count" are required.
  explicit Loader(cr<json> node);
  // Makes the segments too; a segment whose loader makes nothing is skipped.
  Entity* operator()(Entity* master, Vec pos, Entity* parent) override;

private:
  real _speed;
  Str _tail_name;
  std::int32_t _count;
  real _kill_delay = 0;
  bool _scatter_if_head_death = false;
};

class Enemy_snake_tail::Loader final : public Proto_enemy::Loader {
public:
  // "start_motion_radius" is required.
  explicit Loader(cr<json> node);
  Entity* operator()(Entity* master, Vec pos, Entity* parent) override;

private:
  real _start_motion_radius;
};

// A segment's countdown to death once its master is gone.
struct Timed_kill_if_master_death {
  double delay;
  std::uint16_t master_uid;
  bool master_gone = false;
  void operator()(Entity& segment, Delta_time dt);
};
