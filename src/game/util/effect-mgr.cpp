#include "game/util/effect-mgr.hpp"

#include <algorithm>

void Effect_mgr::update(Delta_time dt) {
  std::vector<const Effect*> finished;
  // By index: an effect may add others, which wait for the next tick.
  for (std::size_t i = 0, count = _effects.size(); i < count; ++i)
    if (_effects[i]->update(dt))
      finished.push_back(_effects[i].get());
  std::erase_if(_effects, [&](cr<Shared<Effect>> effect) {
    return std::ranges::find(finished, effect.get()) != finished.end();
  });
}

void Effect_mgr::draw(Image& dst) const {
  for (cr<Shared<Effect>> effect : _effects)
    effect->draw(dst);
}
