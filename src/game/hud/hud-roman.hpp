// The Roman HUD: hit points and energy as shares of 3999 and the score in Roman numerals under
// Latin labels. Nothing of it is solid.
#pragma once

#include "game/hud/hud.hpp"

// The numeral of 1 … 3999 in the subtractive notation; empty for any other value.
Str to_roman(int value);

// "N" for 0, a leading "-" for negative values, "need impl" from 4000 on.
Str roman_text(std::int64_t value);

// trunc(value / max × 3999) in float, within ±4000; 0 without a maximum.
std::int64_t roman_share(std::int64_t value, std::int64_t max);

class Hud_roman : public Hud {
public:
  // Warns that the HUD has no solid boxes yet.
  Hud_roman();
  ~Hud_roman() override;

  void draw(Image& dst) const override;
  void update(Delta_time) override {}
  std::vector<Hud_text> texts() const override;

private:
  Vec hp_pos, en_pos, pts_pos;
};
