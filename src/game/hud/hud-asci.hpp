// The ASCII HUD: bars of '#' for hit points and energy and the score, on solid boxes that push
// the player's ship away and crush it in the gap between the energy bar and the score (except on
// easy, where nothing is solid).
#pragma once

#include "game/hud/hud.hpp"

// ceil(value / max × 20), clamped to 0 … canvas width; 0 without a maximum.
int hud_bar_count(std::int64_t value, std::int64_t max);

class Hud_asci : public Hud {
public:
  struct Boxes {
    Rect hp, en, pts;
  };

  Hud_asci();
  ~Hud_asci() override;

  // The texts, then the boxes into the hitbox overlay.
  void draw(Image& dst) const override;
  // Resizes the boxes to the values and lets them push the ship.
  void update(Delta_time dt) override;
  std::vector<Hud_text> texts() const override;

  cr<Boxes> boxes() const;

private:
  struct Impl;
  Unique<Impl> impl;
};
