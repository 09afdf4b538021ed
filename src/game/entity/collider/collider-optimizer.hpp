// Picks the collision resolver at run time: while resolving is slow it installs four candidates
// in turn, measures each on five slow ticks, installs the fastest and leaves it for 360 ticks.
#pragma once

#include <deque>
#include <functional>

#include "util/types.hpp"

class Collider;
class Entity_mgr;

class Collider_optimizer : Non_copyable {
public:
  static constexpr std::uint64_t idle = 999'999'999; // no cycle under way
  static constexpr int samples_per_candidate = 5;
  static constexpr int cool_down_ticks = 360;
  static constexpr double slow_tick_share = 1.1; // of the tick period

  struct Candidate {
    Str name;
    std::function<Shared<Collider>()> make;
    std::deque<double> times; // seconds, the last five
  };

  // "2d-tree", "q-tree", "grid" and "simple", made as their console makers make them.
  explicit Collider_optimizer(Entity_mgr& owner);

  // One tick, before the tick's resolve; measures the last resolve of the owner.
  void update();

  const std::vector<Candidate>& candidates() const { return _candidates; }
  std::uint64_t index() const { return _index; }

private:
  Entity_mgr& _owner;
  std::vector<Candidate> _candidates;
  std::uint64_t _index = idle;
  int _cool_down = 0;
  int _samples_left = samples_per_candidate;

  void install(std::size_t candidate);
};

// The name of the candidate of the resolver's class; empty for none.
Str optimizer_candidate_name(const Collider* collider);

// Installs a new 2-d tree of depth 6 in the global entity manager (every level does at its start).
void set_default_collider();
