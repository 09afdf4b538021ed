/*
 * Closes the current scene and then saves, in that fixed order.
 */
#include "game/scene/leave-and-save.hpp"

#include "game/util/config.hpp"
#include "game/util/scene-mgr.hpp"

void leave_and_save() {
  ryx::scene_mgr.leave();
  save_config();
}
