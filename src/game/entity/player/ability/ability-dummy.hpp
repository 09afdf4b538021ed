// The ability that does nothing but log its life: the only one implemented (id 1).
#pragma once

#include "game/entity/player/ability/ability.hpp"

class Ability_dummy final : public Ability {
public:
  static constexpr int dummy_id = 1;

  // Level 1.
  Ability_dummy();
  ~Ability_dummy() override;

  int id() const override { return dummy_id; }
  void draw_bg(Image&, Vec) override {}
  void draw_fg(Image&, Vec) override {}
  void update(Delta_time) override {}
  void on_upgrade() override;
  // Not below 0.
  void on_downgrade() override;
};
