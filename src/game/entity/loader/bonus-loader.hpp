// Bonuses: accepted in the entities file, but there is nothing to make yet.
#pragma once

#include "game/entity/entity-loader.hpp"

class Bonus_loader final : public Entity_loader {
public:
  // Throws ryx::Error "нужна реализация".
  Entity* operator()(Entity* master, Vec pos, Entity* parent) override;
};
