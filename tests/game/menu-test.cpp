/*
 * Checks how the Menu base class turns key states into item operations, cursor moves and
 * callbacks, tick by tick. Menu_fixture builds a menu of recording items; its step method shifts
 * the global key states, raises the key event flag and calls update once. Items and callbacks
 * write to one shared journal, so a test can compare both the order of events and the tick at
 * which they happened. The later tests let an action take the keys, replace the menu or throw in
 * the middle of an update.
 */
#include "game/menu/menu.hpp"

#include <set>

#include "engine/input/key-states.hpp"
#include "support/checks.hpp"
#include "support/log-capture.hpp"

namespace {

using ryx::keycode;
using Keys = std::set<keycode>;

// What happened, one line per event: "<tick> <item> <operation>".
struct Journal {
  int tick = 0;
  Strs lines;
  void add(cr<Str> what) { lines.push_back(std::to_string(tick) + ' ' + what); }
};

class Recording_item : public Menu_item {
public:
  Recording_item(Journal& journal, Str name) : _journal(journal), _name(std::move(name)) {}

  std::function<void()> on_enable; // runs after the journal line

  void update(Delta_time) override { ++updates; }
  // The journal line comes before the hook, so it is kept even if the hook throws or replaces the
  // menu.
  void enable() override {
    _journal.add(_name + " enable");
    if (on_enable)
      on_enable();
  }
  void plus() override { _journal.add(_name + " plus"); }
  void plus_fast() override { _journal.add(_name + " plus_fast"); }
  void minus() override { _journal.add(_name + " minus"); }
  void minus_fast() override { _journal.add(_name + " minus_fast"); }
  utf32 to_text() const override { return {}; }
  utf32 get_description() const override { return {}; }

  cr<Str> name() const { return _name; }
  // Counted apart from the journal, where a line per tick would bury the key events.
  int updates = 0;

private:
  Journal& _journal;
  Str _name;
};

// Stubs out drawing and size, so that the tests exercise just the key handling of the base class.
class Test_menu : public Menu {
public:
  using Menu::Menu;
  void draw(Image&) override {}
  Recti get_rect() const override { return {}; }
};

// A menu of recording items "i0", "i1", ... whose callbacks write to the journal too.
struct Menu_fixture {
  // Declared first and so destroyed last, because the items keep a reference to it.
  Journal journal;
  // Shares ownership with the menu, so the items survive when a test replaces the menu.
  std::vector<Shared<Recording_item>> items;
  Unique<Test_menu> menu;

  explicit Menu_fixture(int count) {
    // The key states are global, so keys left down by an earlier test would otherwise not count as
    // new presses.
    ryx::key_states = {};
    std::vector<Shared<Menu_item>> list;
    for (int i = 0; i < count; ++i)
      list.push_back(
          items.emplace_back(std::make_shared<Recording_item>(journal, "i" + std::to_string(i))));
    menu = std::make_unique<Test_menu>(list);
    // The callbacks belong to this one menu and capture this. A menu that a test puts in its place
    // starts without them.
    menu->set_enable_callback([this](Menu_item& item) { log_callback("on_enable", item); });
    menu->set_move_callback([this](Menu_item& item) { log_callback("on_move", item); });
  }

  void log_callback(cr<Str> name, Menu_item& item) {
    // The cast to a reference throws if the item is not a Recording_item.
    journal.add(dynamic_cast<Recording_item&>(item).name() + ' ' + name);
  }

  // One update step with these keys down, as the run loop leaves the states.
  void step(cr<Keys> down, bool key_event = true) {
    ++journal.tick;
    for (std::size_t key = 0; key < ryx::keycode_count; ++key) {
      Key_state& state = ryx::key_states[key];
      // The old state has to be saved before it is overwritten: a key is a fresh press when
      // previous is false and current is true.
      state.previous = state.current;
      state.current = down.contains(static_cast<keycode>(key));
    }
    // Set even when no key changed, because the menu ignores held keys as well while the flag is
    // down.
    ryx::any_key_event = key_event;
    menu->update(1.0 / 240);
  }

  void hold(cr<Keys> down, int ticks) {
    for (int i = 0; i < ticks; ++i)
      step(down);
  }
};

struct Hold_case {
  Str name;
  Keys keys;
  int ticks;
  Strs journal;
  // The cursor after the last tick; the journal's on_move lines name the item that was left, not
  // the one reached.
  std::size_t cur_item_id;
};

// The press is tick 1 of the count. Down and up repeat at 60 and then after 30 ticks, left and
// right at 54 and then after 18, enable after each 60. So down held for 125 ticks acts at 1, 60,
// 90 and 120 and moves the cursor from 0 to 4.
TEST(Menu_test, held_keys_act_on_the_press_and_repeat_at_their_own_periods) {
  const Hold_case cases[]{
      {"down",
       {keycode::down},
       125,
       {"1 i0 on_move", "60 i1 on_move", "90 i2 on_move", "120 i3 on_move"},
       4},
      {"up", {keycode::up}, 60, {"1 i0 on_move", "60 i5 on_move"}, 4},
      {"right",
       {keycode::right},
       100,
       {"1 i0 plus", "54 i0 plus_fast", "72 i0 plus_fast", "90 i0 plus_fast"},
       0},
      {"left", {keycode::left}, 54, {"1 i0 minus", "54 i0 minus_fast"}, 0},
      {"enable",
       {keycode::enable},
       130,
       {"1 i0 enable", "1 i0 on_enable", "60 i0 enable", "60 i0 on_enable", "120 i0 enable",
        "120 i0 on_enable"},
       0},
      // Pressed together: each resets the other's count, so neither repeats.
      {"down and right", {keycode::down, keycode::right}, 200, {"1 i0 plus", "1 i0 on_move"}, 1},
      {"down and up cancel", {keycode::down, keycode::up}, 1, {"1 i0 on_move", "1 i1 on_move"}, 0},
      {"enable, right and down act in that order",
       {keycode::enable, keycode::right, keycode::down},
       1,
       {"1 i0 enable", "1 i0 on_enable", "1 i0 plus", "1 i0 on_move"},
       1},
  };
  for (cr<Hold_case> c : cases) {
    SCOPED_TRACE(c.name);
    // A new fixture per case clears the keys and restarts the tick count, so the keys are pressed
    // afresh at tick 1.
    Menu_fixture fixture(6);
    fixture.hold(c.keys, c.ticks);
    EXPECT_THAT(fixture.journal.lines, testing::ElementsAreArray(c.journal));
    EXPECT_EQ(fixture.menu->cur_item_id(), c.cur_item_id);
  }
}

TEST(Menu_test, a_key_held_before_the_menu_existed_is_counted_from_zero) {
  Menu_fixture fixture(6);
  // Must follow the fixture, whose constructor clears the states. With both states true the first
  // step sees no press and counts 0, so the count of 60 falls on tick 61 instead of 60.
  ryx::key_state(keycode::down) = {true, true};
  fixture.hold({keycode::down}, 100);
  EXPECT_THAT(fixture.journal.lines, ElementsAre("61 i0 on_move", "91 i1 on_move"));
}

TEST(Menu_test, the_cursor_wraps_at_both_ends_and_a_single_item_still_moves) {
  Menu_fixture three(3);
  three.step({keycode::up});
  EXPECT_EQ(three.menu->cur_item_id(), 2u);
  EXPECT_TRUE(three.menu->item_moved());
  // The moved flag lasts for one update; a step without a move lowers it.
  three.step({});
  EXPECT_FALSE(three.menu->item_moved());
  three.step({keycode::down});
  EXPECT_EQ(three.menu->cur_item_id(), 0u);

  Menu_fixture one(1);
  one.step({keycode::down});
  // With one item the cursor wraps onto itself, yet the move is still reported by flag and
  // callback.
  EXPECT_TRUE(one.menu->item_moved());
  one.step({keycode::up});
  EXPECT_TRUE(one.menu->item_moved());
  EXPECT_EQ(one.menu->cur_item_id(), 0u);
  EXPECT_THAT(one.journal.lines, ElementsAre("1 i0 on_move", "2 i0 on_move"));
}

TEST(Menu_test, next_item_wraps_without_callback_or_moved_flag) {
  Menu_fixture fixture(2);
  fixture.menu->next_item();
  EXPECT_EQ(fixture.menu->cur_item_id(), 1u);
  fixture.menu->next_item();
  EXPECT_EQ(fixture.menu->cur_item_id(), 0u);
  EXPECT_FALSE(fixture.menu->item_moved());
  EXPECT_THAT(fixture.journal.lines, IsEmpty());
}

TEST(Menu_test, an_action_that_takes_the_keys_stops_the_later_steps) {
  Menu_fixture fixture(3);
  // Lowering the flag inside the action is seen later in the same update: the enable callback
  // still runs, but the other four pressed keys do nothing.
  fixture.items[0]->on_enable = [] { ryx::any_key_event = false; };
  fixture.step({keycode::enable, keycode::left, keycode::right, keycode::down, keycode::up});
  EXPECT_THAT(fixture.journal.lines, ElementsAre("1 i0 enable", "1 i0 on_enable"));
  EXPECT_EQ(fixture.menu->cur_item_id(), 0u);
}

TEST(Menu_test, without_a_key_event_items_update_but_no_key_acts_and_the_count_restarts) {
  Menu_fixture fixture(3);
  fixture.step({keycode::down}, false);
  fixture.step({keycode::down}, false);
  EXPECT_EQ(fixture.items[2]->updates, 2);
  EXPECT_THAT(fixture.journal.lines, IsEmpty());
  // The press passed unseen at tick 1, so tick 3 counts as 0 and the first repeat comes at tick
  // 63. The next one, at 93, lies beyond the 72 ticks run.
  fixture.hold({keycode::down}, 70); // counted from 0 on the first step with an event
  EXPECT_THAT(fixture.journal.lines, ElementsAre("63 i0 on_move"));
}

TEST(Menu_test, an_empty_menu_warns_and_ignores_every_key) {
  // The warning comes from the menu's constructor, so the capture has to start before the fixture.
  const Log_capture log;
  Menu_fixture fixture(0);
  EXPECT_THAT(log.text(), HasSubstr(": _items empty"));
  fixture.hold({keycode::enable, keycode::down, keycode::right}, 3);
  fixture.menu->next_item();
  EXPECT_EQ(fixture.menu->cur_item_id(), 0u);
  EXPECT_FALSE(fixture.menu->item_moved());
  EXPECT_THAT(fixture.journal.lines, IsEmpty());
}

TEST(Menu_test, set_cur_item_id_refuses_an_id_past_the_last_item) {
  Menu_fixture fixture(5);
  fixture.menu->set_cur_item_id(4);
  EXPECT_EQ(fixture.menu->cur_item_id(), 4u);
  const Log_capture log;
  fixture.menu->set_cur_item_id(5);
  EXPECT_EQ(fixture.menu->cur_item_id(), 4u);
  // The maximum in the message is the item count, so the highest id accepted here is 4.
  EXPECT_THAT(log.text(), HasSubstr(": menu item id 5 not selected (max 5)"));
}

TEST(Menu_test, an_action_may_replace_the_menu_that_runs_it) {
  Menu_fixture fixture(3);
  int rebuilt = 0;
  fixture.items[1]->on_enable = [&] {
    // This destroys the menu whose update is still running. The item and its action live on
    // through fixture.items.
    fixture.menu = std::make_unique<Test_menu>(
        std::vector<Shared<Menu_item>>(fixture.items.begin(), fixture.items.end()));
    ++rebuilt;
  };
  fixture.step({keycode::down});
  fixture.step({keycode::enable, keycode::down}); // the old menu ends after the enable
  EXPECT_EQ(rebuilt, 1);
  // No on_enable line follows the enable, because the old menu's update ends without calling its
  // callback.
  EXPECT_THAT(fixture.journal.lines, ElementsAre("1 i0 on_move", "2 i1 enable"));
  EXPECT_EQ(fixture.menu->cur_item_id(), 0u);
  // Both keys were already down in the step before, so the new menu treats them as held and starts
  // its own count.
  fixture.hold({keycode::enable, keycode::down}, 2); // the new menu saw no press
  EXPECT_EQ(fixture.journal.lines.size(), 2u);
}

TEST(Menu_test, an_item_exception_leaves_the_update) {
  Menu_fixture fixture(2);
  fixture.items[0]->on_enable = [] { throw ryx::Error("bad action"); };
  // The exception passes through update to the caller and skips the down step, so the cursor stays
  // at 0.
  EXPECT_EQ(error_of([&] { fixture.step({keycode::enable, keycode::down}); }), "bad action");
  EXPECT_EQ(fixture.menu->cur_item_id(), 0u);
}

} // namespace
