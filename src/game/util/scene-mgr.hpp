// The stack of scenes. Changes are queued and made in request order at the start of the next tick,
// so a scene outlives the call in which it asks to leave.
#pragma once

#include <deque>
#include <functional>

#include "game/scene/scene.hpp"

class Scene_mgr : Non_copyable {
public:
  // What the latest update did to the stack.
  struct Status {
    bool removed = false; // the top scene has just been uncovered
    bool added = false;
  };

  void add(cr<Shared<Scene>> scene);
  // Queues `count` pops; those past the bottom of the stack do nothing.
  void back(uint count = 1);
  // How a scene closes itself: `count` pops like back(count), but only the first request until
  // the next update is taken, so Escape and a leaving item in one tick never close the scene
  // below too. True when this request was taken.
  bool leave(uint count = 1);
  // A scene has asked to leave since the last update.
  bool leaving() const { return _leave_queued; }

  // Makes the queued changes and updates the top scene; with none left it ends the game.
  void update(Delta_time dt);
  void draw(Image& dst) const;

  // Drops every scene, top first, and every queued change.
  void clear();

  Status status() const { return _status; }
  cr<std::vector<Shared<Scene>>> scenes() const { return _scenes; } // bottom first
  bool empty() const { return _scenes.empty(); }

private:
  Status _status;
  bool _leave_queued = false;
  std::vector<Shared<Scene>> _scenes;
  std::deque<std::function<void()>> _pending;

  void pop();
};

namespace ryx {
inline Scene_mgr scene_mgr;
}
