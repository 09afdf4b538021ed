/*
 * Makes effects by id, sets their parameters from text and runs them for one frame, update before
 * apply. An unknown id or parameter name records a failure and throws, so callers never receive a
 * null pointer.
 */
#include "engine/epge-support.hpp"

#include "devkit/built-assets.hpp"
#include "engine/graphic/epge/registry.hpp"
#include "util/math/random.hpp"

Epge_test::Epge_test() { open_built_assets(); }

Unique<epge::Base> effect_of(cr<Str> id, cr<Settings> settings) {
  Unique<epge::Base> effect = make_epge(id);
  if (!effect) {
    ADD_FAILURE() << "no effect " << id;
    throw std::runtime_error("no effect " + id);
  }
  for (const auto& [name, value] : settings)
    param_of(*effect, name)->set_value(value);
  return effect;
}

Shared<epge::Param> param_of(epge::Base& effect, cr<Str> name) {
  for (Shared<epge::Param>& param : effect.params())
    if (param->name == name)
      return param;
  ADD_FAILURE() << effect.name() << " has no parameter " << name;
  throw std::runtime_error("no parameter " + name);
}

Image applied(epge::Base& effect, Image frame, Delta_time dt) {
  effect.update(dt);
  effect.apply(frame);
  return frame;
}

std::uint32_t seed_for_fast_byte(std::uint8_t low) {
  for (std::uint32_t seed = 1;; ++seed) {
    set_rnd_seed(seed);
    if (static_cast<std::uint8_t>(rndu_fast()) == low) {
      // The check above has already drawn a number, so the seed is set again to make that same
      // number the caller's first.
      set_rnd_seed(seed);
      return seed;
    }
  }
}
