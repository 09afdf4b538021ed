// What the effect tests share: the built colour tables, effects made by id with parameters set
// by name as the configuration sets them, and seeds that make the shared generators predictable.
#pragma once

#include "engine/graphic/epge/epge.hpp"
#include "support/checks.hpp"

// Opens the built assets once per test, so the effects mix through the real colour tables.
struct Epge_test : testing::Test {
  Epge_test();
};

using Settings = std::vector<std::pair<Str, Str>>;

// A new effect of that id with the settings applied through its parameters.
Unique<epge::Base> effect_of(cr<Str> id, cr<Settings> settings = {});

// The parameter of that name; fails the test when the effect has none.
Shared<epge::Param> param_of(epge::Base& effect, cr<Str> name);

// The frame after one update(dt) and apply.
Image applied(epge::Base& effect, Image frame, Delta_time dt = 0);

// A seed after which the first rndu_fast() ends in the byte `low`.
std::uint32_t seed_for_fast_byte(std::uint8_t low);
