// Turns a pattern function into a background: the function draws frame number
// floor(60 x seconds of updates) and keeps whatever state it needs in its own statics.
// An empty image is never handed to the function.
#pragma once

#include <cmath>

#include "game/bgp/bgp.hpp"

namespace bgp {

using Pattern_function = void (*)(Image& dst, int frame);

template <Pattern_function pattern>
class Bgp_wrapper : public Bgp {
public:
  void update(Delta_time dt) override { total += dt; }
  void draw(Image& dst) override {
    if (!dst.empty())
      pattern(dst, static_cast<int>(std::floor(60.0 * total)));
  }

private:
  double total = 0; // seconds of updates
};

} // namespace bgp
