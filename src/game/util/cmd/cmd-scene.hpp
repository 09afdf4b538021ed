// The scenes the console opens by name, and the commands that open, leave and list scenes:
// scene, scene_back and scene_order.
#pragma once

#include "game/scene/scene-makers.hpp"

// Each scene under its name(), taken from the scenes' own makers at the first use (they register
// themselves during static initialisation, in no set order).
const Scene_makers& scene_table();
