// An animated picture that fills a whole frame behind a menu.
#pragma once

#include "engine/graphic/image/image.hpp"

namespace bgp {

class Bgp : Non_copyable {
public:
  virtual ~Bgp() = default;

  virtual void init() {}
  virtual void update(Delta_time) {}
  // Redraws the whole image; what a pattern leaves alone keeps the previous frame.
  virtual void draw(Image& dst) = 0;
};

} // namespace bgp
