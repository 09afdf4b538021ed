// The collision settings of an entities.json entry: hit points, damage, the explosion made when
// the entity is killed, and the collision rules.
#pragma once

#include "util/file/json-file.hpp"

class Collidable;

struct Collidable_info {
  std::int64_t hp = 0;
  std::int64_t dmg = 0;
  Str explosion; // entities.json name; empty for none
  bool ignore_enemy = false;
  bool ignore_bullet = false;
  bool ignore_self_type = false;
  bool ignore_master = true;
  bool ignore_player = false;

  // hp and dmg are 32-bit numbers in the file.
  void read(cr<json> node);

  // The hit points, damage and rules; a kill callback that makes the explosion at the entity.
  void accept(Collidable& collidable) const;
};
