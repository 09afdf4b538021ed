// Angles in degrees: 0 points right, 90 down the screen.
#pragma once

#include <numbers>

#include "util/math/vec.hpp"

constexpr double deg_to_rad(double degrees) { return degrees * (std::numbers::pi / 180); }

// Wraps an angle into [0, 360]; only negative whole turns give 360.
real ring_deg(real degrees);

// The direction of a vector; 0 for the zero vector.
real vec_to_deg(Vec v);
