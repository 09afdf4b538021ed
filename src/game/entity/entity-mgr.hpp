// The game scene's entity manager: it makes entities by their entities.json names, keeps them in
// one list, runs the per-tick pass (new entities, strays, the kill and removal protocol, scatter
// impulses, the collider and its optimizer, the updates), draws them in two layers and knows the
// player. One manager at a time, in ryx::entity_mgr; each game scene makes a new one.
#pragma once

#include <typeinfo>

#include "game/entity/entity.hpp"
#include "game/entity/scatter.hpp"
#include "util/mem-pool.hpp"

class Collider;

class Entity_mgr : Non_copyable {
public:
  static constexpr Cstr types_file = "scripts/gameplay/entities.json";

  // Room for 4000 entities; no collider.
  Entity_mgr();
  // Clears, then destroys every entity still in the pool.
  ~Entity_mgr();

  // Builds one loader per member of the entities file, replacing the old ones. A member the
  // loaders cannot use ends in a ryx::Error naming the file and the member.
  void register_types();

  // Makes the entity by its entities file name; it joins the list at the next tick. A name that
  // was not registered is looked up in the file again. Null when the loader makes none.
  Entity* make_entity(Entity* master, cr<Str> name, Vec pos);

  // Memory for a new T: a dead, removed entity of exactly that class is rebuilt in place (it
  // keeps its place in the list); otherwise T is made in the pool and queued.
  template <class T, class... Args>
  T* new_entity(Args&&... args);

  // Queues an entity made in the pool; it joins the list at the next tick.
  Entity* registrate(Entity* fresh);

  // The first live entity with that uid in the list, or null.
  Entity* find_entity(std::uint16_t uid) const;
  // The same, else among the entities made this tick (they join at the next).
  Entity* find_entity_or_new(std::uint16_t uid) const;
  // The player's position; without a player a random point of the canvas.
  Vec target_pos() const;
  // Queued only when both its range and power are above 0.
  void add_scatter(cr<Scatter> scatter);

  // The per-tick pass.
  void update(Delta_time dt);
  // Every live entity, those without layer_up first, moved by the camera offset.
  void draw(Image& canvas) const;

  // Ends a level: drops the collider, the player and the lists (also the entities made this
  // tick) without destroying anything, and resets the uid counter. The memory comes back when a
  // tick finds the list empty, or with the manager.
  void clear();
  // The same but for the collider, which stays, and without a log line.
  void clear_entities();

  const std::vector<Entity*>& entities() const;
  Mem_pool& entity_pool();

  // The current player, not owned; set by the player itself.
  Entity* player() const;
  void set_player(Entity* player);

  cr<Shared<Collider>> collider() const;
  void set_collider(Shared<Collider> collider);
  // Seconds the last resolve took; 0 without a collider.
  double collision_time() const;

private:
  struct Impl;
  Unique<Impl> _impl;
};

namespace ryx {
inline Unique<Entity_mgr> entity_mgr;
}

template <class T, class... Args>
T* Entity_mgr::new_entity(Args&&... args) {
  const std::uint64_t hash = type_hash_of<T>();
  for (Entity* dead : entities()) {
    const bool reusable = !dead->status.get(Entity_flag::live) &&
                          dead->status.get(Entity_flag::removed) && dead->type_hash == hash;
    // The class must match exactly: its memory and its pool destructor are those of T.
    if (reusable && typeid(*dead) == typeid(T)) {
      void* memory = dynamic_cast<void*>(dead);
      dead->~Entity();
      return new (memory) T(std::forward<Args>(args)...);
    }
  }
  return static_cast<T*>(registrate(entity_pool().new_object<T>(std::forward<Args>(args)...)));
}
