/*
 * Pins down the order in which Task_mgr starts, updates, draws, ends and destroys its tasks. Spy
 * tasks write each callback into one shared event list, and frame_pass runs one update and one
 * draw, then hands over that list and leaves it empty.
 */
#include "engine/task/task-mgr.hpp"

#include "support/checks.hpp"

namespace {

struct Spy : Task {
  Str id;
  // Held by reference and written to even by the destructor, so the list must outlive every spy.
  Strs& events;
  std::function<void()> on_update;

  Spy(Str id, Strs& events) : id(std::move(id)), events(events) {}
  ~Spy() override { events.push_back("~" + id); }
  void on_start() override { events.push_back("start " + id); }
  void on_end() override { events.push_back("end " + id); }
  void on_pause() override { events.push_back("pause " + id); }
  void on_unpause() override { events.push_back("unpause " + id); }
  void update(Delta_time) override {
    events.push_back("update " + id);
    if (on_update)
      on_update();
  }
  void draw(Image&) override { events.push_back("draw " + id); }
};

struct Task_test : testing::Test {
  // Declared before mgr and so destroyed after it: spies that die with the manager can still
  // record their end.
  Strs events;
  Task_mgr mgr;
  Image frame{1, 1};

  Shared<Spy> add(cr<Str> id) {
    auto spy = std::make_shared<Spy>(id, events);
    // The manager gets its own reference. While the caller keeps the returned one, removal from
    // the list does not destroy the spy.
    mgr.add(Shared<Task>(spy));
    return spy;
  }

  Strs frame_pass() {
    mgr.update(1);
    mgr.draw(frame);
    return std::exchange(events, {});
  }
};

TEST_F(Task_test, add_starts_the_task_and_refuses_null) {
  Shared<Task> task = std::make_shared<Spy>("a", events);
  const Shared<Task> kept = mgr.add(std::move(task));
  EXPECT_EQ(task, nullptr);
  EXPECT_THAT(events, ElementsAre("start a"));
  EXPECT_EQ(error_of([&] { mgr.add(nullptr); }), "bad task ptr");
  EXPECT_EQ(mgr.size(), 1u);

  kept->kill();
  frame_pass();
  EXPECT_EQ(mgr.size(), 0u);
  EXPECT_FALSE(kept->active); // the returned reference outlives the list's
}

TEST_F(Task_test, a_task_killed_in_its_update_ends_once_and_leaves_at_the_next_tick) {
  auto a = add("a");
  add("b");
  a->on_update = [&] { a->kill(); };
  events.clear();
  EXPECT_THAT(frame_pass(), ElementsAre("update a", "end a", "update b", "draw b"));
  // A second kill must not bring another "end a". Dropping the test's reference then lets the
  // removal show up as "~a".
  a->kill();
  a.reset();
  EXPECT_THAT(frame_pass(), ElementsAre("~a", "update b", "draw b"));
}

TEST_F(Task_test, a_paused_task_is_drawn_but_not_updated) {
  auto a = add("a");
  a->pause();
  // Pausing does not count up: one unpause is enough after two pauses.
  a->pause();
  events.clear();
  EXPECT_THAT(frame_pass(), ElementsAre("draw a"));
  a->unpause();
  EXPECT_THAT(frame_pass(), ElementsAre("unpause a", "update a", "draw a"));
}

TEST_F(Task_test, restart_ends_an_active_task_and_starts_an_inactive_one) {
  auto a = add("a");
  events.clear();
  a->restart(); // still active after its on_end: nothing more
  EXPECT_THAT(events, ElementsAre("end a"));
  a->active = false;
  events.clear();
  a->restart();
  EXPECT_THAT(events, ElementsAre("start a"));
  EXPECT_FALSE(a->active);
}

TEST_F(Task_test, clear_ends_tasks_without_on_end) {
  add("a");
  add("b");
  events.clear();
  mgr.clear();
  EXPECT_THAT(events, ElementsAre("~a", "~b"));
  EXPECT_EQ(mgr.size(), 0u);
}

TEST_F(Task_test, tasks_added_during_the_pass_run_from_the_next_tick) {
  auto a = add("a");
  a->on_update = [&] {
    for (int i = 0; i < 40; ++i) // enough to move the list's storage
      add("n" + std::to_string(i));
    // Index 41 follows from one update and 40 starts before it. Reading id here also shows that
    // the running task survived the list's growth. New tasks are drawn in this pass, but not
    // updated.
    events.push_back("still " + a->id);
  };
  events.clear();
  const Strs first = frame_pass();
  const auto count = [](cr<Strs> seen, cr<Str> prefix) {
    return std::ranges::count_if(seen, [&](cr<Str> event) { return event.starts_with(prefix); });
  };
  EXPECT_EQ(first.at(41), "still a");
  EXPECT_EQ(count(first, "update"), 1);
  EXPECT_EQ(count(first, "draw"), 41);
  a->on_update = {};
  EXPECT_EQ(count(frame_pass(), "update"), 41);
}

TEST_F(Task_test, a_clear_from_inside_a_task_waits_for_the_end_of_the_pass) {
  auto a = add("a");
  add("b");
  a->on_update = [&] {
    // The running task is destroyed only after its update has returned. Task b gets no update any
    // more, while c, added after the clear, stays.
    mgr.clear();
    add("c");
  };
  a.reset();
  events.clear();
  EXPECT_THAT(frame_pass(), ElementsAre("update a", "start c", "~a", "~b", "draw c"));
  EXPECT_EQ(mgr.size(), 1u);
  EXPECT_THAT(frame_pass(), ElementsAre("update c", "draw c"));
}

} // namespace
