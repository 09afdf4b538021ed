// The hexadecimal HUD: hit points and energy as shares of 2^64 − 1, and the score, as 64-bit
// hexadecimal numbers on solid boxes that put the ship on top of them (except on easy).
#pragma once

#include "game/hud/hud.hpp"

// "0x" and 16 upper-case digits.
Str to_hex_upper(std::uint64_t value);

// value / max × (2^64 − 1), truncated and saturated to 0 … 2^64 − 1; 0 without a maximum.
std::uint64_t hex_share(std::int64_t value, std::int64_t max);

class Hud_hex : public Hud {
public:
  struct Boxes {
    Rect hp, en, pts, ship;
  };

  Hud_hex();
  ~Hud_hex() override;

  void draw(Image& dst) const override;
  void update(Delta_time dt) override;
  std::vector<Hud_text> texts() const override;

  // All zero before the first update.
  cr<Boxes> boxes() const;

private:
  struct Impl;
  Unique<Impl> impl;
};
