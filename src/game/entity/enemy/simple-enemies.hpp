// The enemies without behaviour of their own: they move only as their loaders start them.
#pragma once

#include "game/entity/enemy/proto-enemy.hpp"

class Illaen final : public Proto_enemy {
public:
  Illaen() { type_hash = type_hash_of<Illaen>(); }
  class Loader;
};

class Enemy_tutorial final : public Proto_enemy {
public:
  Enemy_tutorial() { type_hash = type_hash_of<Enemy_tutorial>(); }
  class Loader;
};

// Falls straight down, faster and faster; its animation stands still.
class Cosmic_waiter final : public Proto_enemy {
public:
  Cosmic_waiter() { type_hash = type_hash_of<Cosmic_waiter>(); }
  class Loader;
};

class Illaen::Loader final : public Proto_enemy::Loader {
public:
  explicit Loader(cr<json> node) : Proto_enemy::Loader(node) {}
  Entity* operator()(Entity* master, Vec pos, Entity*) override {
    return &make<Illaen>(master, pos);
  }
};

class Enemy_tutorial::Loader final : public Proto_enemy::Loader {
public:
  explicit Loader(cr<json> node) : Proto_enemy::Loader(node) {}
  Entity* operator()(Entity* master, Vec pos, Entity*) override {
    return &make<Enemy_tutorial>(master, pos);
  }
};

// "start_speed" and "accel" are required (per 1/60 s).
class Cosmic_waiter::Loader final : public Proto_enemy::Loader {
public:
  explicit Loader(cr<json> node);
  Entity* operator()(Entity* master, Vec pos, Entity* parent) override;

private:
  real _start_speed;
  real _accel;
};
