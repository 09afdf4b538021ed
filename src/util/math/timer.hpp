// A periodic timer driven by elapsed time.
#pragma once

#include "util/types.hpp"

struct Timer {
  Seconds remaining = 0; // until the current period ends
  Seconds period = 0;
  double max_count = 30; // the most periods one update reports

  // How many periods ended during dt. A timer without a period always reports one.
  uint update(Delta_time dt);
};
