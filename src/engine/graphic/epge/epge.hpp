// A post-processing effect: a full-screen change of the finished frame, with its own settings.
#pragma once

#include "engine/graphic/epge/param.hpp"
#include "engine/graphic/image/image.hpp"

namespace epge {

class Base {
public:
  virtual ~Base() = default;

  virtual Str name() const = 0; // the id it is registered and stored under
  virtual utf32 localized_name() const = 0;
  virtual utf32 localized_desc() const = 0;

  virtual void apply(Image& dst) = 0;
  virtual void update(Delta_time) {}

  // New parameter objects that edit this effect's settings; they must not outlive it.
  virtual std::vector<Shared<Param>> params() = 0;
};

} // namespace epge
