// The HUDs by their upper-case names, each registered by its own unit before main starts:
//   [[maybe_unused]] const bool registered = add_hud<Hud_hex>("HEX");
#pragma once

#include <functional>
#include <map>

#include "game/hud/hud.hpp"

using Hud_maker = std::function<Unique<Hud>()>;

// Sorted by name. Defined before the registrations of every unit that includes this header, so it
// is made before any of them runs.
inline std::map<Str, Hud_maker> g_huds;

template <class T>
bool add_hud(cr<Str> name) {
  g_huds[name] = [] { return Unique<Hud>(std::make_unique<T>()); };
  return true;
}

// The HUD of that name in any case of its ASCII letters. An unknown name, or a maker that fails,
// gives the ASCII HUD with a warning.
Unique<Hud> make_hud(cr<Str> name);
