/*
 * Registers the empty HUD, so that make_hud finds it as "NONE".
 */
#include "game/hud/hud-none.hpp"

#include "game/hud/hud-registry.hpp"

namespace {
[[maybe_unused]] const bool registered = add_hud<Hud_none>("NONE");
}
