/*
 * Drives a small state machine, one step per tick, that tries resolvers on the owner and keeps the
 * one with the lowest mean time. It moves from idle through sampling each candidate to a
 * cool-down, and only slow ticks advance the sampling. The helpers below it name a resolver by its
 * class and install the default one.
 */
#include "game/entity/collider/collider-optimizer.hpp"

#include <algorithm>
#include <numeric>

#include "engine/timing.hpp"
#include "game/entity/collider/collider-2d-tree.hpp"
#include "game/entity/collider/collider-grid.hpp"
#include "game/entity/collider/collider-qtree.hpp"
#include "game/entity/collider/collider-simple.hpp"
#include "game/entity/entity-mgr.hpp"

namespace {

std::function<Shared<Collider>()> console_maker(cr<Str> name) {
  // The result is used without a check, so the name must be registered in collider_makers.
  const auto found = std::ranges::find(collider_makers, name, &Collider_maker::name);
  return found->make;
}

double mean(cr<std::deque<double>> times) {
  return times.empty() ? 0 : std::accumulate(times.begin(), times.end(), 0.0) / times.size();
}

} // namespace

Collider_optimizer::Collider_optimizer(Entity_mgr& owner)
    : _owner(owner),
      _candidates{{"2d-tree", console_maker("2d-tree"), {}},
                  {"q-tree", console_maker("qtree"), {}},
                  {"grid", console_maker("grid"), {}},
                  {"simple", console_maker("simple"), {}}} {}

void Collider_optimizer::install(std::size_t candidate) {
  _owner.set_collider(_candidates[candidate].make());
}

void Collider_optimizer::update() {
  if (_cool_down > 0) {
    --_cool_down;
    return;
  }
  const double time = _owner.collision_time();
  // Faster ticks leave the cycle where it stands, so it can stretch over many more ticks than it
  // has samples.
  if (time < slow_tick_share * ryx::target_tick_time)
    return;
  if (_index == idle) {
    _index = 0;
    install(0);
  }
  if (_samples_left > 0) {
    std::deque<double>& times = _candidates[_index].times;
    if (times.size() == samples_per_candidate)
      times.pop_front();
    times.push_back(time);
    --_samples_left;
    return;
  }
  // Reached on the slow tick after the fifth sample; its time is dropped, as the tick only
  // switches resolvers. A full cycle thus takes 24 slow ticks, six for each of the four
  // candidates.
  _samples_left = samples_per_candidate;
  if (++_index < _candidates.size()) {
    install(_index);
    return;
  }
  _cool_down = cool_down_ticks;
  std::size_t best = 0;
  // The strict comparison keeps the earlier candidate on a tie.
  for (std::size_t i = 1; i < _candidates.size(); ++i)
    if (mean(_candidates[best].times) > mean(_candidates[i].times))
      best = i;
  install(best);
  _index = idle;
}

Str optimizer_candidate_name(const Collider* collider) {
  // A null pointer fails every cast and gives the empty name.
  if (dynamic_cast<const Collider_2d_tree*>(collider))
    return "2d-tree";
  if (dynamic_cast<const Collider_qtree*>(collider))
    return "q-tree";
  if (dynamic_cast<const Collider_grid*>(collider))
    return "grid";
  if (dynamic_cast<const Collider_simple*>(collider))
    return "simple";
  return "";
}

void set_default_collider() {
  if (ryx::entity_mgr)
    ryx::entity_mgr->set_collider(std::make_shared<Collider_2d_tree>(6));
}
