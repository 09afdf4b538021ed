/*
 * Pins down when the scene manager carries out its requests and in what order. Spy scenes write
 * their updates, draws and destruction into one shared list, and tick runs an update and hands
 * over what was written since the last one. Requests to add or go back are queued and take effect
 * at the start of the next update, after which the top scene alone is updated.
 */
#include "game/util/scene-mgr.hpp"

#include "engine/window/hooks.hpp"
#include "support/checks.hpp"
#include "support/log-capture.hpp"

namespace {

struct Scene_mgr_test : testing::Test {
  struct Spy : Scene {
    Str id;
    Strs& events;
    std::function<void()> on_update, on_destroy;

    Spy(Str id, Strs& events) : id(std::move(id)), events(events) {}
    ~Spy() override {
      events.push_back("~" + id);
      if (on_destroy)
        on_destroy();
    }
    void update(Delta_time) override {
      events.push_back("update " + id);
      if (on_update)
        on_update();
    }
    void draw(Image&) override { events.push_back("draw " + id); }
    Str name() const override { return id; }
  };

  // Declared before mgr and so destroyed after it: scenes still on the stack at the end write
  // their last entry here.
  Strs events;
  Scene_mgr mgr;

  Scene_mgr_test() {
    ryx::soft_exit = [this] { events.push_back("exit"); };
  }

  // The reference is good only while the manager holds the scene, as the local pointer ends with
  // this call.
  Spy& add(cr<Str> id) {
    const auto scene = std::make_shared<Spy>(id, events);
    mgr.add(scene);
    return *scene;
  }

  Strs tick() {
    mgr.update(1);
    // Empties the list too, so the next tick reports nothing twice.
    return std::exchange(events, {});
  }
};

TEST_F(Scene_mgr_test, changes_wait_for_the_tick_and_run_in_request_order) {
  add("a");
  add("b");
  EXPECT_TRUE(mgr.empty());
  EXPECT_THAT(tick(), ElementsAre("update b"));
  EXPECT_TRUE(mgr.status().added);
  EXPECT_FALSE(mgr.status().removed);

  mgr.back();
  add("c");
  EXPECT_THAT(tick(), ElementsAre("~b", "update c"));

  // Both requests run in one tick: the scene goes onto the stack and off again before anything is
  // updated, and "c" is on top once more.
  add("never shown");
  mgr.back();
  EXPECT_THAT(tick(), ElementsAre("~never shown", "update c"));
  EXPECT_TRUE(mgr.status().removed);

  tick();
  EXPECT_FALSE(mgr.status().removed || mgr.status().added);
}

TEST_F(Scene_mgr_test, a_leaving_scene_is_drawn_until_the_next_tick) {
  add("a");
  add("b").on_update = [&] { mgr.back(); };
  tick();
  Image frame(1, 1);
  mgr.draw(frame);
  EXPECT_THAT(tick(), ElementsAre("draw b", "~b", "update a"));
}

TEST_F(Scene_mgr_test, a_scene_leaves_once_per_update_and_finishes_it) {
  add("bottom");
  add("a");
  Spy& top = add("b");
  tick();
  top.on_update = [&] {
    mgr.leave();
    mgr.leave(); // a second key asking to leave in the same tick
    events.push_back("rest of the update");
  };
  EXPECT_THAT(tick(), ElementsAre("update b", "rest of the update"));
  EXPECT_THAT(tick(), ElementsAre("~b", "update a"));
  // Of three scenes two remain, although leave was called twice.
  EXPECT_THAT(mgr.scenes().size(), 2u);
}

TEST_F(Scene_mgr_test, a_leave_of_several_pops_is_one_request) {
  add("bottom");
  add("a");
  add("b");
  Spy& top = add("c");
  tick();
  top.on_update = [&] {
    EXPECT_TRUE(mgr.leave());   // Escape
    EXPECT_FALSE(mgr.leave(3)); // and an item leaving three scenes in the same tick
  };
  tick();
  EXPECT_THAT(tick(), ElementsAre("~c", "update b"));

  // Here the larger request comes first and stands: two pops take "c2" and "b", and the later
  // leave adds no third.
  add("c2").on_update = [&] {
    mgr.leave(2);
    mgr.leave();
  };
  tick();
  EXPECT_THAT(tick(), ElementsAre("~c2", "~b", "update a"));
}

TEST_F(Scene_mgr_test, each_update_takes_a_new_leave_and_back_stays_uncapped) {
  add("bottom");
  add("a").on_update = [&] { mgr.leave(); };
  add("b").on_update = [&] { mgr.leave(); };
  EXPECT_THAT(tick(), ElementsAre("update b"));
  EXPECT_THAT(tick(), ElementsAre("~b", "update a"));
  EXPECT_THAT(tick(), ElementsAre("~a", "update bottom"));

  add("c");
  add("d");
  tick();
  // The cap applies to leave alone: its one pop and the two of back make three, which empties the
  // stack of "d", "c" and "bottom".
  mgr.leave();
  mgr.back(2);
  EXPECT_THAT(tick(), ElementsAre("~d", "~c", "~bottom", "exit"));
}

TEST_F(Scene_mgr_test, requests_of_a_destructor_run_in_the_same_tick) {
  // The stack is empty for a moment, but the scene queued by the destructor joins it within the
  // same tick, so there is no "exit".
  add("a").on_destroy = [&] { add("heir"); };
  tick();
  mgr.back();
  EXPECT_THAT(tick(), ElementsAre("~a", "update heir"));
}

TEST_F(Scene_mgr_test, running_out_of_scenes_ends_the_game) {
  const Log_capture log;
  add("a");
  add("b");
  mgr.back(3);
  EXPECT_THAT(tick(), ElementsAre("~b", "~a", "exit"));
  EXPECT_THAT(log.text(), HasSubstr("scenes are over, call soft_exit"));
}

// Billions of pops queued one by one would run out of memory first.
TEST_F(Scene_mgr_test, a_huge_back_costs_no_more_than_the_stack_holds) {
  add("a");
  add("b");
  tick();
  // The pops stop at the two scenes present, and the addition queued behind them still runs.
  mgr.back(4'000'000'000u);
  add("queued after");
  EXPECT_THAT(tick(), ElementsAre("~b", "~a", "update queued after"));
  mgr.back(0);
  EXPECT_THAT(tick(), ElementsAre("update queued after"));
  EXPECT_FALSE(mgr.status().removed);
}

TEST_F(Scene_mgr_test, clear_drops_the_newest_first_and_runs_nothing) {
  add("a");
  add("b");
  tick();
  // These two are still queued when clear comes, yet they are destroyed as well, ahead of the
  // older scenes on the stack.
  add("c");
  add("d");
  mgr.clear();
  EXPECT_THAT(tick(), ElementsAre("~d", "~c", "~b", "~a", "exit"));
}

} // namespace
