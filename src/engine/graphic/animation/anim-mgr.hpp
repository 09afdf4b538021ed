// The animations of the running game by name, each loaded from "scripts/gameplay/animation.json"
// the first time it is asked for. One manager at a time, replaced whenever a game starts.
#pragma once

#include "engine/graphic/animation/anim.hpp"

class Anim_mgr : Non_copyable {
public:
  Anim_mgr();
  ~Anim_mgr();

  // Registers under the name, replacing an animation registered before.
  // Throws ryx::Error for an empty name.
  void add_anim(cr<Str> name, cr<Shared<Anim>> anim);

  // The animation of that name. A miss reads the file anew; a name the file does not describe
  // still registers an empty animation. An empty name gives an empty pointer.
  // The reference stays valid while the manager lives.
  const Shared<Anim>& find_anim(cr<Str> name);

private:
  struct Impl;
  Unique<Impl> _impl;
};

namespace ryx {
inline Unique<Anim_mgr> anim_mgr; // null until the first reset_anim_mgr
}

// Makes a new, empty manager, then destroys the old one. Animations held elsewhere stay valid.
void reset_anim_mgr();

// The manager; ryx::Error when there is none yet.
Anim_mgr& current_anim_mgr();
