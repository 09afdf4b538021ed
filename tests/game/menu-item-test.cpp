/*
 * Drives single menu items without a menu around them and compares the text they show with the
 * effects they leave behind. A test builds an item over local variables, calls enable, plus, minus
 * or their fast forms directly, and then reads to_text or the recorded calls. The fixture loads
 * the locale words first, because the expected texts for on, off and an empty list come from them.
 * The lambdas refer to locals of the test, so those must outlive the item.
 */
#include <nlohmann/json.hpp>

#include "engine/locale.hpp"
#include "game/menu/item/list-item.hpp"
#include "game/menu/item/table-row.hpp"
#include "game/menu/item/text-item.hpp"
#include "game/menu/item/value-items.hpp"
#include "support/checks.hpp"
#include "support/log-capture.hpp"

namespace {

struct Menu_item_test : testing::Test {
  Menu_item_test() {
    load_locales_to_store(
        json::parse(R"({"common": {"on": "on", "off": "off", "empty": "none"}})"));
  }
};

// Three entries whose actions record their index.
struct Three_entries {
  std::vector<int> ran;
  // The actions hold the address of this object, so it must not be copied or moved while the list
  // is in use.
  std::vector<Menu_list_item::Item> list;
  Three_entries() {
    for (int i = 0; i < 3; ++i)
      list.push_back(
          {U"e" + utf32(1, U'0' + i), U"d" + utf32(1, U'0' + i), [this, i] { ran.push_back(i); }});
  }
};

// From entry 0 the calls go to 2, 0, 1, 2 and 1. Enable steps forward like plus, and the fast
// forms also move by one entry. Building the item runs no action.
TEST_F(Menu_item_test, a_list_steps_around_and_runs_the_action_it_arrives_at) {
  Three_entries entries;
  Menu_list_item item(U"Palette", entries.list);
  EXPECT_EQ(item.to_text(), U"Palette : e0");
  EXPECT_EQ(item.get_description(), U"d0");
  item.minus();
  EXPECT_EQ(item.to_text(), U"Palette : e2");
  item.plus();
  item.enable();
  item.plus_fast();
  item.minus_fast();
  EXPECT_THAT(entries.ran, ElementsAre(2, 0, 1, 2, 1));
}

TEST_F(Menu_item_test, a_list_asks_its_start_once_on_the_first_update) {
  Three_entries entries;
  int asked = 0;
  // Id 7 lies past the three entries, so the item warns and shows entry 1, which is 7 mod 3.
  std::size_t start = 7;
  Menu_list_item item(U"L", entries.list, [&] {
    ++asked;
    return start;
  });
  EXPECT_EQ(asked, 0);
  const Log_capture log;
  item.update(0.1);
  EXPECT_THAT(log.text(), HasSubstr("WARNING: неверный id переопределённого элемента (7)"));
  EXPECT_EQ(item.to_text(), U"L : e1");
  // By now the start has been taken, so a new value changes nothing.
  start = 2;
  item.update(0.1);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(item.item_id(), 1u);
  EXPECT_THAT(entries.ran, IsEmpty());
}

TEST_F(Menu_item_test, an_empty_list_ignores_the_keys) {
  int asked = 0;
  Menu_list_item item(U"L", {}, [&] { return std::size_t(++asked); });
  item.update(0.1);
  item.plus();
  item.minus();
  item.enable();
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(item.to_text(), U"L : none");
  EXPECT_EQ(item.get_description(), U"");
}

TEST_F(Menu_item_test, a_switch_toggles_on_every_key) {
  bool value = true;
  Menu_bool_item item(
      U"Vsync", [&] { return value; }, [&](bool v) { value = v; }, U"desc");
  EXPECT_EQ(item.to_text(), U"Vsync : on");
  item.enable();
  EXPECT_EQ(item.to_text(), U"Vsync : off");
  // Two more toggles go from off to on and back to off.
  item.plus();
  item.minus_fast();
  EXPECT_FALSE(value);
  EXPECT_EQ(item.get_description(), U"desc");

  bool flag = false;
  Menu_bool_item flag_item(U"Fps", flag);
  EXPECT_EQ(flag_item.to_text(), U"Fps : off");
  flag_item.minus();
  EXPECT_TRUE(flag);
  flag = false;
  EXPECT_EQ(flag_item.to_text(), U"Fps : off") << "reads the flag itself";
  EXPECT_EQ(flag_item.get_description(), U"");
}

TEST_F(Menu_item_test, numbers_step_without_clamping_and_show_what_the_setter_kept) {
  int stored = 3;
  std::vector<int> asked;
  Menu_int_item ints(
      U"N", [&] { return stored; }, [&](int v) { asked.push_back(v); }, 5);
  // 3 - 5 passes -2 to a setter that stores nothing, so the text still reads 3 from the getter.
  ints.minus();
  EXPECT_THAT(asked, ElementsAre(-2));
  EXPECT_EQ(ints.to_text(), U"N : 3");
  stored = -2;
  // The fast form uses the same step: -2 + 5 = 3.
  ints.plus_fast();
  EXPECT_EQ(ints.to_text(), U"N : -2");
  EXPECT_THAT(asked, ElementsAre(-2, 3));

  double real = 0.1;
  Menu_double_item doubles(
      U"D", [&] { return real; }, [&](double v) { real = v; }, 0.9);
  EXPECT_EQ(doubles.to_text(), U"D : 0.100");
  doubles.enable();
  EXPECT_EQ(doubles.to_text(), U"D : 1.000");
}

TEST_F(Menu_item_test, text_items_run_their_action_on_every_key) {
  int runs = 0;
  Menu_text_item item(
      U"Start", [&] { ++runs; }, [] { return U"now"; }, U"d");
  item.enable();
  item.plus();
  item.plus_fast();
  item.minus();
  item.minus_fast();
  EXPECT_EQ(runs, 5);
  EXPECT_EQ(item.to_text(), U"Start -- now");

  // An empty action is tolerated, and an empty extra text drops the " -- " as well.
  Menu_text_item bare(U"Bare", {}, [] { return U""; });
  bare.enable();
  bare.minus();
  EXPECT_EQ(bare.to_text(), U"Bare");
}

TEST_F(Menu_item_test, a_separator_raises_its_flag) {
  bool flag = false;
  const auto separator = make_menu_separator(&flag);
  EXPECT_EQ(separator->to_text(), U"- - - - - - - - - - - - - - - - - -");
  // 18 dashes and 17 spaces between them.
  EXPECT_EQ(separator->to_text().size(), 35u);
  separator->plus();
  EXPECT_TRUE(flag);
  make_menu_separator(nullptr)->enable();
}

TEST_F(Menu_item_test, a_table_row_answers_only_enable) {
  int runs = 0;
  Menu_item_table_row row([&] { ++runs; }, {[] { return U"cell"; }});
  row.plus();
  row.minus();
  EXPECT_EQ(runs, 0);
  row.enable();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(row.to_text(), U"");
  EXPECT_EQ(row.cells().at(0)(), U"cell");
}

} // namespace
