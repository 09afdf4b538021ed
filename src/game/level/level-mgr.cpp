/*
 * Keeps one level running at a time: a tick makes sure a level is current, updates it and tears it
 * down once it reports completion. Teardown empties the task list and the entities before the
 * level itself is released.
 */
#include "game/level/level-mgr.hpp"

#include "engine/task/task-mgr.hpp"
#include "game/entity/entity-mgr.hpp"
#include "util/log.hpp"
#include "util/text.hpp"

Level_mgr::Level_mgr(cr<std::deque<Level_maker>> makers) : _makers(makers) {
  if (_makers.empty())
    ryx::log_info() << "Генераторы уровней не заданы";
}

void Level_mgr::update(cr<Vec> player_vel, Delta_time dt) {
  level_order_update();
  const Shared<Level> level = _level; // the level may end itself from its update
  if (!level)
    return;
  level->update(player_vel, dt);
  // The update may have put another level in place through set_level; comparing with the held
  // pointer keeps finish_level from ending that successor.
  if (level->complete && level == _level)
    finish_level();
}

void Level_mgr::level_order_update() {
  if (_level)
    return;
  if (_makers.empty()) {
    levels_over = true;
  } else {
    const Level_maker maker = _makers.front(); // a maker that throws stays queued
    _level = maker();
    _makers.pop_front();
  }
  const Str name = level_name();
  if (!name.empty())
    ryx::log_debug() << "выбран уровень: " << in_quotes(name);
}

void Level_mgr::finish_level() {
  ryx::task_mgr.clear();
  if (ryx::entity_mgr)
    ryx::entity_mgr->clear();
  _level.reset();
}

void Level_mgr::set_level(cr<Level_maker> maker) {
  if (_level)
    finish_level();
  _level = maker();
}

Str Level_mgr::level_name() const {
  if (!_level) {
    ryx::log_debug() << "empty m_level";
    return {};
  }
  return _level->level_name();
}
