// The base of everything that moves in the game scene: status bits, the animation state, the
// motion record, optional heat haze and light, callback lists and identity. Entities live in
// the entity manager's pool and are updated and drawn by it.
#pragma once

#include <functional>

#include "engine/graphic/util/light.hpp"
#include "game/entity/anim-ctx.hpp"
#include "game/entity/heat-distort.hpp"
#include "game/entity/phys.hpp"

struct Hitbox;

namespace ryx {
// The uid of the last entity made; a new entity takes the next one (wrapping at 16 bits).
inline std::uint16_t entity_uid_counter = 0;
} // namespace ryx

class Entity {
public:
  using Update_cb = std::function<void(Entity&, Delta_time)>;
  using Entity_cb = std::function<void(Entity&)>;
  using Draw_cb = std::function<void(Entity&, Image&, Vec offset)>;

  std::vector<Update_cb> update_cbs;    // at the end of every update
  std::vector<Entity_cb> kill_cbs;      // by process_kill
  std::vector<Entity_cb> remove_cbs;    // by process_remove
  std::vector<Draw_cb> draw_before_cbs; // before the sprite
  std::vector<Draw_cb> draw_after_cbs;  // after sprite, light and heat haze
  Anim_ctx anim;
  Shared<Heat_distort> heat_distort;
  Shared<Light> light;
  Phys phys;
  std::uint16_t uid;
  Entity_status status;
  std::uint64_t type_hash;  // of the most derived class; a Player_dark counts as a Player
  Str name;                 // the entities.json name it was made from
  Entity* master = nullptr; // the entity that spawned it; not owned

  // Takes the next uid and starts live.
  Entity();
  virtual ~Entity() = default;
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;

  // Draws at the position plus the offset (the camera's).
  virtual void draw(Image& dst, Vec offset) const;
  virtual void update(Delta_time dt);
  // Clears killme, then runs the kill callbacks.
  virtual void process_kill();
  // Sets removed, then runs the remove callbacks.
  virtual void process_remove();
  // Null unless the entity can collide.
  virtual const Hitbox* get_hitbox() const { return nullptr; }

  // Out of play at once: clears live, sets killme and removeme for the next kill pass.
  void mark_killed();

  // Takes the master's heading and speed when there is one, and sets live.
  void init_from_master(Entity* master, Vec pos);

  // The position at the start of the last update; before any update, the current one.
  Vec get_prev_pos() const;

  // The heading of shapes drawn or tested with the entity (hitboxes, sprite offsets): the
  // default degree, turned by the motion unless fixed_deg, and by uid × 22.5 with rnd_deg or
  // rnd_deg_evr_frame.
  real shape_deg(real default_deg) const;

  // Whether the position lies 50 pixels or more outside the canvas.
  bool beyond_screen_band() const;

private:
  mutable Vec _prev_pos;
  mutable bool _prev_pos_valid = false;

  void draw_debug_texts(Image& dst, Vec offset) const;
};

// Computed once per class: the standard hash reads the type's name.
template <class T>
std::uint64_t type_hash_of() {
  static const std::uint64_t hash = typeid(T).hash_code();
  return hash;
}
