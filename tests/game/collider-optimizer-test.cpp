/*
 * Runs the entity manager tick by tick under a scripted clock and checks when the optimizer swaps
 * the collision resolver and which one it settles on. The fixture sets up the manager, the
 * optimizer switch and the time source as globals, and `run` reports the ticks at which the
 * installed resolver changed. Each test scripts durations through `cost`, so the machine's speed
 * plays no part.
 */
#include "game/entity/collider/collider-optimizer.hpp"

#include "engine/timing.hpp"
#include "engine/window/hooks.hpp"
#include "entity-support.hpp"
#include "game/entity/entity-mgr.hpp"
#include "game/util/game-settings.hpp"
#include "support/checks.hpp"

namespace {

// Every resolve takes as long as `cost` says for the resolver installed.
struct Optimizer_test : testing::Test {
  std::function<double(cr<Str>)> cost = [](cr<Str>) { return 2 * ryx::target_tick_time; };
  std::size_t calls = 0;

  Optimizer_test() {
    ryx::entity_mgr = std::make_unique<Entity_mgr>();
    ryx::collider_autoopt = true;
    // Readings count in pairs: one returns 0 and the next the cost, so their difference is exactly
    // the duration scripted for the resolver installed at the second reading.
    ryx::get_time = [this] {
      return calls++ % 2 == 0 ? 0
                              : cost(optimizer_candidate_name(ryx::entity_mgr->collider().get()));
    };
    set_default_collider();
  }

  // The resolver installed by each of the ticks, where it changed.
  static std::vector<std::pair<int, Str>> run(int ticks) {
    std::vector<std::pair<int, Str>> installs;
    for (int tick = 1; tick <= ticks; ++tick) {
      const Collider* before = ryx::entity_mgr->collider().get();
      ryx::entity_mgr->update(ryx::target_tick_time);
      // Compares addresses, not names, so replacing one 2d-tree with another counts as an install.
      if (ryx::entity_mgr->collider().get() != before)
        installs.emplace_back(tick, optimizer_candidate_name(ryx::entity_mgr->collider().get()));
    }
    return installs;
  }
};

using Installs = std::vector<std::pair<int, Str>>;

TEST_F(Optimizer_test, cheap_resolves_never_replace_the_default) {
  cost = [](cr<Str>) { return 1.09 * ryx::target_tick_time; };
  EXPECT_THAT(run(50), IsEmpty());
  EXPECT_EQ(optimizer_candidate_name(ryx::entity_mgr->collider().get()), "2d-tree");
}

TEST_F(Optimizer_test, each_candidate_gets_five_samples_then_the_fastest_stays_for_360_ticks) {
  cost = [](cr<Str> name) {
    return (name == "grid" ? 1.5 : name == "simple" ? 4.0 : 2.0) * ryx::target_tick_time;
  };
  // At 1.5 tick times grid beats 2.0 and 4.0 and returns at tick 25; the next round opens with the
  // first candidate 361 ticks later.
  EXPECT_EQ(run(390), (Installs{{2, "2d-tree"},
                                {7, "q-tree"},
                                {13, "grid"},
                                {19, "simple"},
                                {25, "grid"},
                                {386, "2d-tree"}}));
}

TEST_F(Optimizer_test, equal_means_keep_the_earlier_candidate) {
  EXPECT_EQ(
      run(30),
      (Installs{{2, "2d-tree"}, {7, "q-tree"}, {13, "grid"}, {19, "simple"}, {25, "2d-tree"}}));
}

TEST_F(Optimizer_test, the_sample_of_a_tick_is_the_last_resolve_and_each_keeps_five) {
  Collider_optimizer optimizer(*ryx::entity_mgr);
  ryx::entity_mgr->update(ryx::target_tick_time); // a first measured resolve of the default
  // `update` runs ahead of the resolve in each round and so samples the previous one; the resolve
  // above supplies the first.
  for (int i = 0; i < 8; ++i) {
    optimizer.update();
    ryx::entity_mgr->update(ryx::target_tick_time);
  }
  ASSERT_EQ(optimizer.candidates().size(), 4u);
  EXPECT_EQ(optimizer.candidates()[0].name, "2d-tree");
  EXPECT_EQ(optimizer.candidates()[0].times.size(), 5u);
  EXPECT_EQ(optimizer.candidates()[1].name, "q-tree");
  EXPECT_EQ(optimizer.index(), 1u);
}

TEST_F(Optimizer_test, turning_the_switch_off_keeps_the_candidate_of_that_moment) {
  run(8); // q-tree from tick 7
  ryx::collider_autoopt = false;
  // With the switch on, grid would follow at tick 13.
  EXPECT_THAT(run(100), IsEmpty());
  EXPECT_EQ(optimizer_candidate_name(ryx::entity_mgr->collider().get()), "q-tree");
}

} // namespace
