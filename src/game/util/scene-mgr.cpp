#include "game/util/scene-mgr.hpp"

#include <utility>

#include "engine/window/hooks.hpp"
#include "util/log.hpp"

void Scene_mgr::add(cr<Shared<Scene>> scene) {
  _pending.push_back([this, scene] {
    _scenes.push_back(scene);
    _status.added = true;
  });
}

// One change for all the pops, so that a huge count costs no more than the stack holds.
void Scene_mgr::back(uint count) {
  if (count == 0)
    return;
  _pending.push_back([this, count] {
    for (uint popped = 0; popped < count && !empty(); ++popped)
      pop();
  });
}

bool Scene_mgr::leave(uint count) {
  if (std::exchange(_leave_queued, true))
    return false;
  back(count);
  return true;
}

void Scene_mgr::update(Delta_time dt) {
  _status = {};
  _leave_queued = false;
  while (!_pending.empty()) { // a scene's destructor may queue more
    const auto change = std::move(_pending.front());
    _pending.pop_front();
    change();
  }

  if (empty()) {
    ryx::log_debug() << "scenes are over, call soft_exit";
    ryx::soft_exit();
    return;
  }
  const Shared<Scene> top = _scenes.back(); // stays alive even if it clears the stack
  top->update(dt);
}

void Scene_mgr::draw(Image& dst) const {
  if (empty())
    return;
  const Shared<Scene> top = _scenes.back();
  top->draw(dst);
}

// Newest first: scenes restore what they changed, and that only adds up in reverse order.
void Scene_mgr::clear() {
  while (!_pending.empty() || !empty()) {
    if (_pending.empty()) {
      pop();
    } else {
      const auto dropped = std::move(_pending.back());
      _pending.pop_back();
    }
  }
  _status = {};
  _leave_queued = false;
}

void Scene_mgr::pop() {
  if (empty())
    return;
  const Shared<Scene> leaving = std::move(_scenes.back()); // destroyed once the stack is whole
  _scenes.pop_back();
  _status.removed = true;
}
