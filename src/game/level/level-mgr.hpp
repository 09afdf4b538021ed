// The level manager of a game run: the current level, the makers of the levels still to come,
// and the per-tick step that starts, updates and finishes them. One at a time, in ryx::level_mgr.
#pragma once

#include <deque>
#include <functional>

#include "game/level/level.hpp"

// Builds and starts a new level.
using Level_maker = std::function<Shared<Level>()>;

class Level_mgr : Non_copyable {
public:
  bool levels_over = false; // no level is current and no maker is left
  Vec player_pos;           // where the tutorial left the player; the space level starts there
  const bool visible = true;

  // An empty queue logs so; the first step then ends the levels.
  explicit Level_mgr(cr<std::deque<Level_maker>> makers);

  // One tick: the next level when none is current (updated in the same tick), its update, and
  // finish_level once it is complete.
  void update(cr<Vec> player_vel, Delta_time dt);
  // Makes the front maker's level when none is current, or sets levels_over.
  void level_order_update();
  // Ends the current level: the task list is emptied without end hooks and the entities are
  // cleared.
  void finish_level();
  // Starts the maker's level at once, outside the queue. An empty maker throws
  // std::bad_function_call after the old level is finished.
  void set_level(cr<Level_maker> maker);

  // The current level's name; empty, with a debug line, when there is none.
  Str level_name() const;

  cr<Shared<Level>> level() const { return _level; }
  cr<std::deque<Level_maker>> makers() const { return _makers; }

private:
  std::deque<Level_maker> _makers;
  Shared<Level> _level;
};

namespace ryx {
inline Unique<Level_mgr> level_mgr;
}
