// The screen effects of a game run: short-lived overlays updated every tick and drawn every frame.
#pragma once

#include "engine/graphic/image/image.hpp"

class Effect_mgr : Non_copyable {
public:
  class Effect {
  public:
    virtual ~Effect() = default;
    // True when finished: the list then drops the effect.
    virtual bool update(Delta_time dt) = 0;
    virtual void draw(Image& dst) = 0;
  };

  void add(Shared<Effect> effect) { _effects.push_back(std::move(effect)); }

  // Updates every effect in order, then drops the finished ones.
  void update(Delta_time dt);
  void draw(Image& dst) const;

  cr<std::vector<Shared<Effect>>> effects() const { return _effects; }

private:
  std::vector<Shared<Effect>> _effects;
};

namespace ryx {
inline Shared<Effect_mgr> effect_mgr; // the game scene's, made by each game scene
}
