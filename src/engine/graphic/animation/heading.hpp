// Headings in degrees as entities ask for them: any value picks a direction.
#pragma once

#include <cmath>

#include "util/math/angle.hpp"

// The heading wrapped into [0, 360]; one that is not finite counts as 0.
inline real wrap_heading(real degree) { return std::isfinite(degree) ? ring_deg(degree) : 0; }
