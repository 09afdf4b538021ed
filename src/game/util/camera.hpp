// The camera of the game world: where it looks and how much it shakes, and the drawing offset
// of the world that follows from both.
#pragma once

#include "util/math/vec.hpp"

struct Camera {
  static constexpr double max_shake = 0.37;

  Vec pos;          // the canvas centre when made
  double shake = 0; // seconds left, 0 to max_shake; the game scene lowers it every tick
};

namespace ryx {
inline Shared<Camera> camera;    // made by each game scene
inline bool fixed_camera = true; // the world does not follow the player
} // namespace ryx

// Raises the shake, never beyond the maximum; nothing without a camera.
void add_camera_shake(double amount);

// (0, 0), or the camera position minus the player's when the camera follows the player, moved
// by up to 9 pixels in a new random direction at full shake.
Vec get_camera_offset();
