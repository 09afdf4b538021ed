/*
 * Owns the entities' memory and drives them through each tick. Loaders place new entities in the
 * pool and in a waiting list, which update joins to the main list before anything else. The pass
 * then marks strays, runs the kill and remove callbacks, applies scatters and resolves collisions,
 * and only after that updates the live entities. Removed entities stay listed as dead slots that
 * new_entity can rebuild, so the lists hold plain pointers and the pool alone destroys what is
 * left.
 */
#include "game/entity/entity-mgr.hpp"

#include <nlohmann/json.hpp>

#include <unordered_map>

#include "engine/graphic/canvas.hpp"
#include "engine/resources.hpp"
#include "engine/window/hooks.hpp"
#include "game/entity/collider/collider-optimizer.hpp"
#include "game/entity/collider/collider.hpp"
#include "game/entity/entity-loader.hpp"
#include "game/entity/loader/loader-table.hpp"
#include "game/util/camera.hpp"
#include "game/util/game-settings.hpp"
#include "util/error.hpp"
#include "util/log.hpp"
#include "util/math/random.hpp"
#include "util/text.hpp"

using enum Entity_flag;

namespace {

// The margin beyond each canvas edge: at a width of 640 an entity stays while -1000 < x < 1640,
// unless ignore_bound exempts it.
constexpr real removal_distance = 1000;

// The loader of one member; what the member's settings cannot make names the file and member.
Shared<Entity_loader> loader_of(cr<Str> name, cr<json> member) {
  try {
    return make_entity_loader(member.value("type", Str("error type")), member);
  } catch (const ryx::Error& error) {
    throw ryx::Error(in_quotes(Entity_mgr::types_file) + ", " + in_quotes(name) + ": " +
                     error.message());
  } catch (const std::exception& error) { // the JSON library's, and range checks of short lists
    throw ryx::Error(in_quotes(Entity_mgr::types_file) + ", " + in_quotes(name) + ": " +
                     error.what());
  }
}

bool far_outside(Vec pos) {
  return pos.x <= -removal_distance || pos.x >= graphic::width + removal_distance ||
         pos.y <= -removal_distance || pos.y >= graphic::height + removal_distance;
}

} // namespace

struct Entity_mgr::Impl {
  // Not owned; the objects live in entity_pool, and dead ones keep their place here.
  std::vector<Entity*> entities;
  Shared<Collider> collider;
  Mem_pool entity_pool;
  std::unordered_map<Str, Shared<Entity_loader>> loaders;
  std::vector<Scatter> scatters;
  // Entities made during a pass wait here, so the main list never grows while it is being walked.
  std::vector<Entity*> new_entities;
  Entity* player = nullptr;
  Unique<Collider_optimizer> optimizer;
  double collision_time = 0;

  explicit Impl(Entity_mgr& owner) : optimizer(std::make_unique<Collider_optimizer>(owner)) {
    entities.reserve(4000);
  }

  ~Impl() {
    optimizer.reset();
    loaders.clear();
    entity_pool.release();
    collider.reset();
  }

  void clear() {
    ryx::log_debug() << "Entity_mgr.clear";
    collider.reset();
    clear_entities();
  }

  void clear_entities() {
    player = nullptr;
    entities.clear();
    new_entities.clear();
    // The constructor increments before it takes the number, so the next entity gets uid 1.
    ryx::entity_uid_counter = 0;
  }

  void append_new() {
    entities.reserve(entities.size() + new_entities.size());
    entities.insert(entities.end(), new_entities.begin(), new_entities.end());
    new_entities.clear();
  }

  // Strays get removeme without killme: kill_and_remove then runs their remove callbacks but not
  // their kill callbacks. The out_of_screen flag dates from the entity's last update, while
  // far_outside looks at the position as it is now.
  void remove_strays() {
    for (Entity* entity : entities) {
      const Entity_status& status = entity->status;
      if (!status.get(live) || status.get(ignore_bound))
        continue;
      if ((status.get(remove_out_of_screen) && status.get(out_of_screen)) ||
          far_outside(entity->phys.pos)) {
        entity->status.clear(live);
        entity->status.set(removeme);
      }
    }
  }

  // By index: the callbacks may rebuild listed entities in place.
  void kill_and_remove() {
    for (std::size_t i = 0; i < entities.size(); ++i) {
      Entity& entity = *entities[i];
      Entity_status& status = entity.status;
      // A removed entity is still listed, and without this skip its remove callbacks would run
      // again every tick, since removeme stays set.
      if (status.get(removed))
        continue;
      if ((status.get(kill_by_end_anim) && status.get(end_anim)) ||
          (status.get(kill_by_end_frame) && status.get(end_frame)))
        entity.mark_killed();
      // mark_killed sets killme and removeme together, so a killed entity normally passes through
      // both steps in this one round, kill callbacks first.
      if (status.get(killme)) {
        entity.process_kill();
        // A kill callback may have finished the removal itself; going on would run the remove
        // callbacks twice.
        if (status.get(removed))
          continue;
      }
      if (status.get(removeme))
        entity.process_remove();
    }
  }

  void apply_scatters() {
    if (scatters.empty())
      return;
    for (Entity* entity : entities) {
      if (!entity->status.get(live) || entity->status.get(ignore_scatter))
        continue;
      for (cr<Scatter> scatter : scatters)
        if (player && scatter.range != 0 && scatter.power != 0)
          scatter.apply(*entity);
    }
    // An impulse lasts for one pass. Without a player none is applied, yet the queue is emptied
    // all the same.
    scatters.clear();
  }

  void resolve(Delta_time dt) {
    if (!collider) {
      collision_time = 0;
      return;
    }
    const Seconds start = ryx::get_time();
    collider->resolve(entities, dt);
    collision_time = ryx::get_time() - start;
  }
};

Entity_mgr::Entity_mgr() : _impl(std::make_unique<Impl>(*this)) {}

Entity_mgr::~Entity_mgr() { clear(); }

void Entity_mgr::register_types() {
  const json file = load_json_from_res(types_file);
  _impl->loaders.clear();
  if (!file.is_object())
    throw ryx::Error(in_quotes(types_file) + " must hold an object of entity types");
  // loader_of runs before the slot is created, so a member that throws leaves no empty entry; the
  // loaders built before it remain.
  for (const auto& [name, member] : file.items())
    _impl->loaders[name] = loader_of(name, member);
}

Entity* Entity_mgr::make_entity(Entity* master, cr<Str> name, Vec pos) {
  if (_impl->loaders.empty())
    throw ryx::Error("вызови register_types для заполнения m_entity_loaders");
  auto found = _impl->loaders.find(name);
  if (found == _impl->loaders.end()) {
    // The loader found here is kept, so the file is read again only for the first use of a name.
    const json file = load_json_from_res(types_file);
    const auto member = file.is_object() ? file.find(name) : file.end();
    if (member == file.end())
      throw ryx::Error(in_quotes(types_file) + " describes no entity " + in_quotes(name));
    found = _impl->loaders.emplace(name, loader_of(name, *member)).first;
  }
  // The loader stays alive while it runs, even if a callback registers the types again.
  const Shared<Entity_loader> loader = found->second;
  Entity* made = (*loader)(master, pos, nullptr);
  // The name is set after the loader has returned, so code running inside the loader does not see
  // it yet.
  if (made)
    made->name = name;
  return made;
}

Entity* Entity_mgr::registrate(Entity* fresh) {
  _impl->new_entities.push_back(fresh);
  return fresh;
}

namespace {

Entity* find_live(cr<std::vector<Entity*>> list, std::uint16_t uid) {
  // Dead entities remain in the list with their old uid, hence the test for live.
  for (Entity* entity : list)
    if (entity->status.get(live) && entity->uid == uid)
      return entity;
  return nullptr;
}

} // namespace

Entity* Entity_mgr::find_entity(std::uint16_t uid) const { return find_live(_impl->entities, uid); }

Entity* Entity_mgr::find_entity_or_new(std::uint16_t uid) const {
  Entity* listed = find_live(_impl->entities, uid);
  return listed ? listed : find_live(_impl->new_entities, uid);
}

Vec Entity_mgr::target_pos() const {
  if (_impl->player)
    return _impl->player->phys.pos;
  // A canvas side of 0 gives the coordinate 0 without asking for a random number from an empty
  // range.
  const real y = graphic::height > 0 ? rndr(0, static_cast<real>(graphic::height)) : 0;
  const real x = graphic::width > 0 ? rndr(0, static_cast<real>(graphic::width)) : 0;
  return {x, y};
}

void Entity_mgr::add_scatter(cr<Scatter> scatter) {
  if (scatter.range > 0 && scatter.power > 0)
    _impl->scatters.push_back(scatter);
}

void Entity_mgr::update(Delta_time dt) {
  Impl& impl = *_impl;
  impl.append_new();
  // The waiting list has just been emptied into this one, so when this one is empty too, neither
  // list points into the pool and its memory can be released.
  if (impl.entities.empty()) {
    impl.entity_pool.release();
    impl.scatters.clear();
  } else {
    impl.remove_strays();
    impl.kill_and_remove();
    impl.apply_scatters();
  }
  if (ryx::collider_autoopt)
    impl.optimizer->update();
  // Collisions come before the updates, so each entity's update already sees this tick's hits. An
  // entity killed by an update stops being live at once, but its callbacks wait for
  // kill_and_remove in the next tick.
  impl.resolve(dt);
  // By index: updates may rebuild listed entities in place.
  for (std::size_t i = 0; i < impl.entities.size(); ++i)
    if (impl.entities[i]->status.get(live))
      impl.entities[i]->update(dt);
}

void Entity_mgr::draw(Image& canvas) const {
  const Vec offset = _impl->player ? get_camera_offset() : Vec{};
  // Two walks over the list put layer_up entities above all others while keeping list order within
  // each layer.
  for (bool upper : {false, true})
    for (const Entity* entity : _impl->entities)
      if (entity->status.get(live) && entity->status.get(layer_up) == upper)
        entity->draw(canvas, offset);
}

void Entity_mgr::clear() { _impl->clear(); }

void Entity_mgr::clear_entities() { _impl->clear_entities(); }

const std::vector<Entity*>& Entity_mgr::entities() const { return _impl->entities; }

Mem_pool& Entity_mgr::entity_pool() { return _impl->entity_pool; }

Entity* Entity_mgr::player() const { return _impl->player; }

void Entity_mgr::set_player(Entity* player) { _impl->player = player; }

cr<Shared<Collider>> Entity_mgr::collider() const { return _impl->collider; }

void Entity_mgr::set_collider(Shared<Collider> collider) { _impl->collider = std::move(collider); }

double Entity_mgr::collision_time() const { return _impl->collision_time; }
