/*
 * Finds a loader's maker by its type name in one fixed table and calls it with the entry. The
 * makers are instances of one template, so adding a loader type takes an include and a table row.
 */
#include "game/entity/loader/loader-table.hpp"

#include <algorithm>

#include "game/entity/enemy/cosmic-hunter.hpp"
#include "game/entity/enemy/cosmic.hpp"
#include "game/entity/enemy/simple-enemies.hpp"
#include "game/entity/enemy/snake.hpp"
#include "game/entity/loader/bonus-loader.hpp"
#include "game/entity/loader/bullet-loader.hpp"
#include "game/entity/loader/explosion-loader.hpp"
#include "game/entity/loader/particle-loader.hpp"
#include "game/entity/player/player-dark.hpp"
#include "util/error.hpp"
#include "util/text.hpp"

namespace {

template <class T>
Shared<Entity_loader> make(cr<json> node) {
  // Chosen at compile time: a loader with a constructor from json gets the entry, while one
  // without, such as Bonus_loader, is default-built and the entry is ignored.
  if constexpr (std::is_constructible_v<T, cr<json>>)
    return std::make_shared<T>(node);
  else
    return std::make_shared<T>();
}

const Entity_loader_maker makers[]{
    {"explosion", make<Explosion_loader>},
    {"bonus", make<Bonus_loader>},
    {"bullet", make<Bullet_loader>},
    {"particle", make<Particle_loader>},
    {"enemy.illaen", make<Illaen::Loader>},
    {"enemy.cosmic.hunter", make<Cosmic_hunter::Loader>},
    {"enemy.cosmic.waiter", make<Cosmic_waiter::Loader>},
    {"enemy.cosmic", make<Cosmic::Loader>},
    {"enemy.tutorial", make<Enemy_tutorial::Loader>},
    {"snake.head", make<Enemy_snake_head::Loader>},
    {"snake.tail", make<Enemy_snake_tail::Loader>},
    {"player.boo.dark", make<Player_dark::Loader>},
};

} // namespace

// The span points into a static array, so it stays valid after the call.
std::span<const Entity_loader_maker> entity_loader_makers() { return makers; }

Shared<Entity_loader> make_entity_loader(cr<Str> type, cr<json> node) {
  // Whole names are compared, so "enemy.cosmic" cannot match "enemy.cosmic.hunter" whatever the
  // order of the rows.
  const auto found = std::ranges::find(makers, type, &Entity_loader_maker::type);
  if (found == std::end(makers))
    throw ryx::Error("тип загрузчика объекта " + in_quotes(type) + " не зарегистрирован\n" +
                     "unordered_map::at");
  return found->make(node);
}
