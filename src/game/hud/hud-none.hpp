// The empty HUD: nothing shown and nothing solid.
#pragma once

#include "game/hud/hud.hpp"

class Hud_none : public Hud {
public:
  void draw(Image&) const override {}
  void update(Delta_time) override {}
  std::vector<Hud_text> texts() const override { return {}; }
};
