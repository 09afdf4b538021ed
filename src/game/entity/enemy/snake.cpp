/*
 * Builds the snake and keeps its chain together. The head's loader makes every segment with the
 * one before it as master, and hangs callbacks on each that watch for the death of that link. Per
 * tick the head aims at the target and a segment aims at its master. When a link dies, the next
 * one's callback notices through still_live and kills its own segment, so death travels down the
 * chain.
 */
#include "game/entity/enemy/snake.hpp"

#include <nlohmann/json.hpp>

#include "game/entity/entity-json.hpp"
#include "util/math/angle.hpp"

using enum Entity_flag;

namespace {

real aim(Vec from, Vec to) { return ring_deg(vec_to_deg(to - from)); }

} // namespace

bool still_live(const Entity* held, std::uint16_t uid) {
  return held && held->uid == uid && held->status.get(live);
}

void Timed_kill_if_master_death::operator()(Entity& segment, Delta_time dt) {
  // The countdown stands before the check, so the tick that finds the master gone takes nothing
  // off the delay. With delay 0.5 and a dt of 0.25 the segment dies on the second tick after that
  // one. master_gone stays set, so the countdown cannot stop again.
  if (master_gone) {
    delay -= dt;
    if (delay <= 0)
      segment.mark_killed();
  }
  if (!still_live(segment.master, master_uid))
    master_gone = true;
}

void Enemy_snake_head::update(Delta_time dt) {
  Collidable::update(dt);
  // A negative setting still drives the head towards the target, not away from it.
  phys.speed = std::abs(speed);
  phys.deg = aim(phys.pos, ryx::entity_mgr->target_pos());
}

void Enemy_snake_head::process_kill() {
  Entity::process_kill();
  // The uid is compared because the segment may have died and its memory may now hold another
  // entity. A null master makes still_live fail in the segment's callback.
  if (first_segment && first_segment->uid == first_segment_uid)
    first_segment->master = nullptr;
}

void Enemy_snake_tail::update(Delta_time dt) {
  Collidable::update(dt);
  // Once ignore_scatter is cleared, the segment stops steering and keeps whatever motion a scatter
  // gives it.
  if (!still_live(master, master_uid) || !status.get(ignore_scatter))
    return;
  if (length(master->phys.pos - phys.pos) > start_motion_radius) {
    phys.set_speed(master->phys.speed);
    phys.deg = aim(phys.pos, master->phys.pos);
  } else {
    phys.speed = 0;
  }
}

Enemy_snake_head::Loader::Loader(cr<json> node)
    : Proto_enemy::Loader(node), _speed(60 * required_number<real>(node, "speed")) {
  cr<json> tail = node.at("tail");
  _tail_name = required_text(tail, "name");
  _count = required_number<std::int32_t>(tail, "count");
  _kill_delay = number_or<real>(tail, "kill_delay", 0);
  _scatter_if_head_death = tail.value("enable_scatter_if_head_death", false);
}

Entity* Enemy_snake_head::Loader::operator()(Entity* master, Vec pos, Entity*) {
  Enemy_snake_head& head = make<Enemy_snake_head>(master, pos);
  head.tail_name = _tail_name;
  head.segment_count = _count;
  head.speed = _speed;
  head.kill_delay = _kill_delay;
  head.scatter_if_head_death = _scatter_if_head_death;
  head.first_segment = nullptr;
  // Each segment made becomes the master of the next; a count of 0 or less leaves the head alone.
  Entity* prev = &head;
  for (std::int32_t i = 0; i < _count; ++i) {
    Entity* segment = ryx::entity_mgr->make_entity(prev, _tail_name, head.phys.pos);
    if (!segment)
      continue;
    if (!head.first_segment) {
      head.first_segment = segment;
      head.first_segment_uid = segment->uid;
    }
    if (_scatter_if_head_death)
      segment->update_cbs.emplace_back([watched = &head, uid = head.uid](Entity& self, Delta_time) {
        if (!still_live(watched, uid))
          self.status.clear(ignore_scatter);
      });
    // The uid of the link is stored now, while prev is certainly the entity meant.
    if (_kill_delay != 0)
      segment->update_cbs.emplace_back(Timed_kill_if_master_death{_kill_delay, prev->uid});
    else
      segment->update_cbs.emplace_back([uid = prev->uid](Entity& self, Delta_time) {
        // mark_killed clears live at once, so a later segment in the same update pass already sees
        // this one dead: a chain listed in order falls within one tick.
        if (!still_live(self.master, uid))
          self.mark_killed();
      });
    prev = segment;
  }
  return &head;
}

Enemy_snake_tail::Loader::Loader(cr<json> node)
    : Proto_enemy::Loader(node),
      _start_motion_radius(required_number<real>(node, "start_motion_radius")) {}

Entity* Enemy_snake_tail::Loader::operator()(Entity* master, Vec pos, Entity*) {
  Enemy_snake_tail& segment = make<Enemy_snake_tail>(master, pos);
  segment.start_motion_radius = _start_motion_radius;
  // The 0 is never compared, as still_live rejects a null master first.
  segment.master_uid = master ? master->uid : 0;
  return &segment;
}
