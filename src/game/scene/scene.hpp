// One screen of the game. Only the top scene of the stack is updated and drawn.
#pragma once

#include "engine/graphic/image/image.hpp"

class Scene : Non_copyable {
public:
  virtual ~Scene() = default;

  virtual void update(Delta_time dt) = 0;
  virtual void draw(Image& dst) = 0;

  // The fixed name of the kind, such as "main menu".
  virtual Str name() const = 0;
};
