// The HUD: the player's hit points, energy and score along the bottom of the canvas, in one of
// several looks. The game scene updates it every tick and draws it every frame.
#pragma once

#include "engine/graphic/image/image.hpp"

// One text of a HUD and where its top-left corner goes.
struct Hud_text {
  utf32 text;
  Vec pos;
  bool operator==(const Hud_text&) const = default;
};

class Hud : Non_copyable {
public:
  virtual ~Hud() = default;

  virtual void draw(Image& dst) const = 0;
  virtual void update(Delta_time dt) = 0;

  // What draw writes now, in drawing order; empty without a player.
  virtual std::vector<Hud_text> texts() const = 0;
};
