// A periodic timer driven by elapsed time.
#pragma once

#include "util/types.hpp"

struct Timer {
  static constexpr double default_max_count = 30;

  Seconds remaining = 0; // until the current period ends
  Seconds period = 0;
  double max_count = default_max_count; // the most periods one update reports

  // A timer whose first period is a whole one.
  static constexpr Timer of_period(Seconds period, double max_count = default_max_count) {
    return {.remaining = period, .period = period, .max_count = max_count};
  }

  // How many periods ended during dt. A timer without a period always reports one.
  uint update(Delta_time dt);
};
