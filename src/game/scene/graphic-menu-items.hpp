// The items of the graphics settings menus: one builder per setting or action. Each setter
// applies its value at once; the configuration is saved only when the graphics scene is left.
#pragma once

#include "game/menu/item/menu-item.hpp"

// Open another scene on top.
Shared<Menu_item> get_palette_item();
Shared<Menu_item> get_epge_item();
Shared<Menu_item> get_gamma_item();

// Switches of the window and the frame.
Shared<Menu_item> get_fullscreen_item();
Shared<Menu_item> get_resize_type_item();
Shared<Menu_item> get_vsync_item();
Shared<Menu_item> get_frame_limit_item(); // step 10 in [10, 3000]
Shared<Menu_item> get_disable_frame_limit_item();
Shared<Menu_item> get_mouse_cursour_item();
Shared<Menu_item> get_draw_border_item();

// Quality lists: each entry's index is the setting's value.
Shared<Menu_item> get_light_quality_item();
Shared<Menu_item> get_heat_distort_mode_item();
Shared<Menu_item> get_motion_blur_item();
Shared<Menu_item> get_blur_item();

// Settings that only the detailed menu offers.
Shared<Menu_item> get_show_fps_item();
Shared<Menu_item> get_double_buffering_item();
Shared<Menu_item> get_wait_frame_item(); // writes the backup copy too
Shared<Menu_item> get_cpu_safe_item();
Shared<Menu_item> get_auto_frame_skip_item();
Shared<Menu_item> get_frame_skip_item(); // step 1 in [0, 30]
Shared<Menu_item> get_blink_particles_item();
Shared<Menu_item> get_motion_blur_quality_item(); // step 0.25 in [0.5, 8]
Shared<Menu_item> get_motion_interp_item();

// The zebra palette, stretched scaling, no frame limit, no vsync. Nothing is saved.
Shared<Menu_item> get_epilepsy_item();
// The default palette, test image, scaling, gamma and presets, no effects; then leaves the
// scene and saves.
Shared<Menu_item> get_reset_item();
// Leaves the scene and saves.
Shared<Menu_item> get_exit_item();
