// An effect of the tests' own, so they do not depend on which effects are registered; it is
// registered as "test fixture" before the tests start, as the game's effects are.
#pragma once

#include "engine/graphic/epge/registry.hpp"

class Fixture_effect : public epge::Base {
public:
  int level = 3;
  bool enabled = false;

  Str name() const override { return "test fixture"; }
  utf32 localized_name() const override { return U"Fixture"; }
  utf32 localized_desc() const override { return U"Adds its level"; }
  void apply(Image& dst) override {
    for (Pal8& pixel : dst)
      pixel = pixel + level;
  }
  std::vector<Shared<epge::Param>> params() override {
    return {std::make_shared<epge::Param_int>("level", U"Level", U"how much", &level, 10, 0, 1, 3),
            std::make_shared<epge::Param_bool>("enabled", U"On", U"a switch", &enabled)};
  }
};

[[maybe_unused]] inline const bool fixture_effect_registered = (add_epge<Fixture_effect>(), true);
