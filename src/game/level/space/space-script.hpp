// The task kinds of the space level's script: the blinking start and the enemy wave that ends
// when its enemies are gone or its time is up.
#pragma once

#include <functional>

#include "util/math/timer.hpp"

class Entity;

// Switches the target on and off at random, clearing more often as its time runs out.
struct Bg_blink {
  Seconds duration;
  Seconds remaining;
  bool* target;

  Bg_blink(Seconds duration, bool& target)
      : duration(duration), remaining(duration), target(&target) {}

  bool operator()(Delta_time dt);
};

// Spawns a wave on its first call; finished once the time limit passes or no enemy of the
// wave is live. Enemies are known by uid, since the manager rebuilds dead entities in place.
struct Spwan_and_wait_for_death {
  using Spawner = std::function<std::vector<Entity*>()>;

  bool first = true;
  Spawner spawner;
  Timer timeout;
  std::vector<std::uint16_t> spawned;

  Spwan_and_wait_for_death(Spawner spawner, Seconds limit)
      : spawner(std::move(spawner)), timeout{.remaining = limit, .period = limit} {}

  bool operator()(Delta_time dt);
};
