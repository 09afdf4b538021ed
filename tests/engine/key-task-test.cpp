/*
 * Runs two one-shot tasks step by step, as the run loop would. Lazy_press sets a key in the global
 * key_states and releases it again, while Task_fullscreen calls the set_fullscreen hook once.
 */
#include "engine/input/lazy-press.hpp"
#include "engine/task/task-mgr.hpp"
#include "engine/window/task-fullscreen.hpp"
#include "support/checks.hpp"

namespace {

// What the run loop does after every update step.
void end_step() {
  // Afterwards no key differs from its previous state, so the next step sees only changes made in
  // that step. It must run after the key has been checked.
  for (auto& state : ryx::key_states)
    state.previous = state.current;
}

TEST(Lazy_press, holds_the_key_for_exactly_one_step) {
  Task_mgr tasks;
  tasks.add(std::make_shared<Lazy_press>(ryx::keycode::screenshot));
  std::vector<bool> pressed_once;
  for (int step = 0; step < 3; ++step) {
    tasks.update(0);
    pressed_once.push_back(is_pressed_once(ryx::keycode::screenshot));
    end_step();
  }
  EXPECT_THAT(pressed_once, ElementsAre(true, false, false));
  EXPECT_FALSE(ryx::key_states[18].current);
  // A finished task also has to leave the manager.
  EXPECT_EQ(tasks.size(), 0u);
}

TEST(Lazy_press, ending_it_releases_the_key) {
  Lazy_press press(ryx::keycode::fulscrn);
  press.update(0);
  EXPECT_TRUE(ryx::key_states[17].current);
  // Killing the task must release the key at once, since no further update would do it.
  press.kill();
  EXPECT_FALSE(ryx::key_states[17].current);
}

TEST(Lazy_press, a_key_past_the_last_keycode_is_out_of_range) {
  // Construction accepts the bad key; the error comes with the first update.
  Lazy_press press(static_cast<ryx::keycode>(ryx::keycode_count));
  EXPECT_THROW(press.update(0), std::out_of_range);
}

TEST(Task_fullscreen, switches_in_the_first_step_only) {
  std::vector<bool> calls;
  ryx::set_fullscreen = [&](bool on) { calls.push_back(on); };
  Task_mgr tasks;
  tasks.add(std::make_shared<Task_fullscreen>(false));
  tasks.add(std::make_shared<Task_fullscreen>(true));
  tasks.update(0);
  tasks.update(0);
  EXPECT_THAT(calls, ElementsAre(false, true));
  EXPECT_EQ(tasks.size(), 0u);
}

} // namespace
