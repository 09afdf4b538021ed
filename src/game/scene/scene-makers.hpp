// The scenes that can be opened by their name(), each made fresh by its maker. Each scene's
// source file registers it during static initialisation:
//   [[maybe_unused]] const bool registered = add_scene_maker<Scene_epge>("EPGE");
#pragma once

#include <functional>
#include <unordered_map>

#include "game/scene/scene.hpp"

using Scene_maker = std::function<Shared<Scene>()>;
using Scene_makers = std::unordered_map<Str, Scene_maker>;

// Built on first use, so registration works from any unit's static initialisation.
Scene_makers& get_scene_makers();

// Registers T's default constructor under the name, which must be T's name().
template <class T>
bool add_scene_maker(cr<Str> name) {
  get_scene_makers()[name] = [] { return std::make_shared<T>(); };
  return true;
}

// A new scene; ryx::Error for a name without a maker. The scene's constructor may throw too.
Shared<Scene> make_scene(cr<Str> name);
