// The HUD that the game scene draws, made from the setting hud_name. It outlives the scenes.
#pragma once

#include "game/hud/hud.hpp"

namespace ryx {
inline Unique<Hud> hud;
}
