// The game's own settings, kept in the configuration file.
#pragma once

#include "util/types.hpp"

namespace ryx {

inline bool first_start = false;  // the first run: ask for the nickname and the locale
inline bool enable_replay = true; // record a replay of every game
inline bool need_tutorial = true; // offer the tutorial before the first game

inline bool empty_level_first = false; // debug
inline Str start_script;               // debug

inline bool rnd_pal_after_death = false; // a random palette after the player's death
inline bool collider_autoopt = true;     // let the collider optimiser pick the collider
inline Str hud_name = "asci";
inline int priority = 1;          // the process priority level, 0 to 3
inline Str menu_bgp;              // the main menu's background; empty for any
inline bool autoswith_bgp = true; // the main menu changes its background by itself

} // namespace ryx

namespace graphic {
inline const Str default_test_image_path = "graphic/images/misc/test images/cube.png";
inline Str test_image_path = default_test_image_path; // the picture the option scenes show
} // namespace graphic
