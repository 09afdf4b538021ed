/*
 * Checks the parameters of effects, the registry that makes effects by id, and the saving and
 * loading of the effect list as JSON. Two small effects are registered before the tests run, one
 * with an int, a double and a switch and one with no parameters, so the expected JSON can be
 * written by hand. The list tests share the global epge_list, whose contents load_epges replaces.
 * Messages are counted through a Log_capture created before the call it watches.
 */
#include <nlohmann/json.hpp>

#include "engine/graphic/epge/epge-list.hpp"
#include "engine/graphic/epge/registry.hpp"
#include "engine/locale.hpp"
#include "support/checks.hpp"
#include "support/log-capture.hpp"

namespace {

// The fields are public so that tests can set them directly and read back what loading wrote. The
// parameters only point at them.
struct Test_effect : epge::Base {
  int mode = 1;
  double power = 0.5;
  bool black_bg = false;
  // Initialised while the effect is being built, so it keeps the value the global flag had at that
  // moment, even after the flag changes back.
  bool saw_muted_locale = mute_locale_errors;

  Str name() const override { return "test effect"; }
  utf32 localized_name() const override { return U"test"; }
  utf32 localized_desc() const override { return U"for tests"; }
  void apply(Image& dst) override { dst.fill(Pal8(mode)); }
  std::vector<Shared<epge::Param>> params() override {
    // The numbers are maximum, minimum, step and fast step. Each call builds new parameter
    // objects, but the values live in the effect, so a change made through one set shows in the
    // next. The pointers are good only as long as the effect lives.
    return {std::make_shared<epge::Param_int>("mode", U"mode", U"", &mode, 6, 0, 1, 2),
            std::make_shared<epge::Param_double>("power", U"power", U"", &power, 1, 0, 0.1, 0.2),
            std::make_shared<epge::Param_bool>("black_bg", U"black", U"", &black_bg)};
  }
};

struct Plain_effect : epge::Base {
  Str name() const override { return "plain"; }
  utf32 localized_name() const override { return U"plain"; }
  utf32 localized_desc() const override { return U""; }
  void apply(Image&) override {}
  std::vector<Shared<epge::Param>> params() override { return {}; }
};

// The comma expression registers both effects during static initialisation and ends in true merely
// to give the constant a value.
[[maybe_unused]] const bool registered = (add_epge<Test_effect>(), add_epge<Plain_effect>(), true);

json parse(cr<Str> text) { return json::parse(text); }

// The index counts the effects that were loaded, not the EPGE_ numbers, which differ once an entry
// is skipped. A bad index or another kind of effect throws.
Test_effect& test_effect(std::size_t index) {
  return dynamic_cast<Test_effect&>(*epge_list.at(index));
}

Strs ids() {
  Strs names;
  for (cr<Unique<epge::Base>> effect : epge_list)
    names.push_back(effect->name());
  return names;
}

TEST(Epge_param, numbers_step_within_their_limits) {
  int whole = 6;
  epge::Param_int mode("mode", U"", U"", &whole, 6, 0, 1, 3);
  mode.plus();
  EXPECT_EQ(whole, 6);
  whole = 0;
  mode.minus();
  EXPECT_EQ(whole, 0);
  mode.set_value("9");
  EXPECT_EQ(mode.get_value(), "9"); // text is stored as it comes
  // Limits apply at the step, not when text is set: 9 + 1 = 10 is cut to 6.
  mode.plus();
  EXPECT_EQ(whole, 6);
  mode.minus_fast();
  EXPECT_EQ(whole, 3);
  mode.set_min("10"); // a lower bound above the upper one gives the upper
  // 3 - 1 = 2 is first raised to the lower bound 10 and then cut to the upper bound 6, so the
  // upper bound has the last word.
  mode.minus();
  EXPECT_EQ(whole, 6);
  whole = 2147483647;
  mode.set_max("2147483647");
  // Adding the fast step of 3 would overflow an int, so the step must stop at the maximum rather
  // than wrap round to a negative number.
  mode.plus_fast();
  EXPECT_EQ(whole, 2147483647);

  double real = 0.1;
  epge::Param_double power("power", U"", U"", &real, 1, 0.1, 0.1, 0.5);
  // 0.1 - 0.1 would give 0, which the minimum lifts back to 0.1.
  power.minus();
  EXPECT_EQ(real, 0.1);
  power.enable(); // a number's enable steps up
  EXPECT_EQ(power.get_value(), "0.2");
  EXPECT_EQ(power.get_max(), "1");
  EXPECT_EQ(power.get_fast_step(), "0.5");
}

TEST(Epge_param, numbers_parse_text_like_the_stream_does) {
  int whole = 1;
  double real = 1;
  epge::Param_int mode("mode", U"", U"", &whole, 6, 0, 1, 1);
  epge::Param_double power("power", U"", U"", &real, 1, 0, 1, 1);
  // Text without a number gives 0 rather than keeping the old value, leading spaces are skipped,
  // and reading stops at the first character that doesn't fit. The -3 is stored although the
  // minimum is 0.
  const std::pair<Str, int> ints[]{{"abc", 0}, {" 12x", 12}, {"-3", -3}};
  for (const auto& [text, expected] : ints) {
    mode.set_value(text);
    EXPECT_EQ(whole, expected) << text;
  }
  const std::pair<Str, Str> reals[]{{"abc", "0"}, {"0.001", "0.001"}, {"255.0", "255"}};
  for (const auto& [text, shown] : reals) {
    power.set_value(text);
    EXPECT_EQ(power.get_value(), shown) << text;
  }
}

TEST(Epge_param, switches_read_the_true_words_in_any_case) {
  bool flag = false;
  epge::Param_bool param("on", U"", U"", &flag);
  for (cr<Str> text : Strs{"YES", "On", "+", "Enabled", "true", "1", "ok", "enable"}) {
    // The flag is set to the opposite before each text, so a set_value that did nothing would be
    // noticed.
    flag = false;
    param.set_value(text);
    EXPECT_TRUE(flag) << text;
  }
  // Any text that is not a true word switches off, even "2". Spaces are not trimmed here, unlike
  // with numbers, so " yes" counts as false.
  for (cr<Str> text : Strs{"false", "2", "", " yes", "disabled"}) {
    flag = true;
    param.set_value(text);
    EXPECT_FALSE(flag) << text;
  }
  // For a switch, enable() toggles, whereas plus_fast() turns it on and minus_fast() turns it off.
  param.enable();
  EXPECT_EQ(param.get_value(), "enabled");
  param.enable();
  EXPECT_EQ(param.get_value(), "disabled");
  param.plus_fast();
  EXPECT_TRUE(flag);
  param.minus_fast();
  EXPECT_FALSE(flag);
  EXPECT_EQ(param.get_step(), "");
  EXPECT_EQ(param.get_max(), "true");
  EXPECT_EQ(param.get_min(), "false");
}

TEST(Epge_registry, makes_registered_effects_and_reports_unknown_ones) {
  const Log_capture log;
  add_epge<Test_effect>(); // a second registration changes nothing
  EXPECT_TRUE(get_epge_registry().contains("test effect"));
  EXPECT_EQ(make_epge("test effect")->name(), "test effect");
  EXPECT_EQ(make_epge("nothing"), nullptr);
  EXPECT_EQ(log.count("не удалось загрузить EPGE эффект \"nothing\""), 1);
}

TEST(Epge_list, save_then_load_restores_the_effects_and_their_parameters) {
  epge_list.push_back(make_epge("test effect"));
  epge_list.push_back(make_epge("plain"));
  // The same kind of effect twice, with different values, shows that the settings belong to the
  // entry and not to the kind.
  epge_list.push_back(make_epge("test effect"));
  test_effect(0).mode = 4;
  test_effect(2).power = 0.021;
  test_effect(2).black_bg = true;

  json node;
  save_epges(node);
  EXPECT_EQ(node, parse(R"({
    "epge_count": 3,
    "EPGE_0": {"name": "test effect", "param_count": 3,
               "PARAM_0": {"title_id": "mode", "value": "4"},
               "PARAM_1": {"title_id": "power", "value": "0.5"},
               "PARAM_2": {"title_id": "black_bg", "value": "disabled"}},
    "EPGE_1": {"name": "plain", "param_count": 0},
    "EPGE_2": {"name": "test effect", "param_count": 3,
               "PARAM_0": {"title_id": "mode", "value": "1"},
               "PARAM_1": {"title_id": "power", "value": "0.021"},
               "PARAM_2": {"title_id": "black_bg", "value": "enabled"}}})"));

  epge_list.clear();
  load_epges(node);
  EXPECT_THAT(ids(), ElementsAre("test effect", "plain", "test effect"));
  EXPECT_EQ(test_effect(0).mode, 4);
  EXPECT_EQ(test_effect(2).power, 0.021);
  EXPECT_TRUE(test_effect(2).black_bg);
  EXPECT_FALSE(test_effect(0).black_bg);
}

TEST(Epge_list, a_shorter_list_overwrites_the_count_and_leaves_the_rest) {
  json node = parse(R"({"epge_count": 3, "EPGE_0": {"name": "plain"},
                        "EPGE_1": {"name": "plain"}, "EPGE_2": {"name": "plain"}})");
  epge_list.push_back(make_epge("test effect"));
  save_epges(node);
  EXPECT_EQ(node["epge_count"], 1);
  // The old entries stay in the node but do no harm, since loading goes no further than
  // epge_count.
  EXPECT_EQ(node["EPGE_2"], parse(R"({"name": "plain"})"));
  load_epges(node);
  EXPECT_THAT(ids(), ElementsAre("test effect"));
}

TEST(Epge_list, removing_every_effect_sticks) {
  json node = parse(R"({"epge_count": 1, "EPGE_0": {"name": "plain"}})");
  load_epges(node);
  epge_list.clear();
  // The 0 has to be written out: with the old count of 1 still there, the removed effect would
  // come back on the next load.
  save_epges(node);
  EXPECT_EQ(node["epge_count"], 0);
  load_epges(node);
  EXPECT_THAT(ids(), IsEmpty());
}

TEST(Epge_list, skips_entries_it_cannot_use_and_loads_the_others_in_order) {
  // A missing, zero or negative count loads nothing, even though EPGE_0 is usable.
  for (cr<Str> count : Strs{"", R"("epge_count": 0,)", R"("epge_count": -2,)"}) {
    load_epges(parse("{" + count + R"( "EPGE_0": {"name": "plain"}})"));
    EXPECT_THAT(ids(), IsEmpty()) << count;
  }

  const Log_capture log;
  load_epges(parse(R"({"epge_count": 6, "EPGE_0": {"name": "plain"},
                       "EPGE_1": {"name": "unknown"}, "EPGE_2": {"name": ""}, "EPGE_3": {},
                       "EPGE_5": {"name": "test effect"}})"));
  // Only the unknown name is reported as an error. The empty name, the empty entry and the absent
  // EPGE_4 are passed over silently.
  EXPECT_THAT(ids(), ElementsAre("plain", "test effect"));
  EXPECT_EQ(log.count("Error"), 1);
  EXPECT_EQ(log.count("Warning"), 0);
}

// 2,000 glows once all loaded: far below one frame a second.
TEST(Epge_list, effects_past_the_longest_list_are_skipped_with_a_warning) {
  json node = {{"epge_count", 2000}};
  for (int i = 0; i < 2000; ++i)
    node["EPGE_" + std::to_string(i)] = {{"name", i == 0 ? "unknown" : "plain"}};
  const Log_capture log;
  load_epges(node);
  // The limit counts effects made, not entries read. EPGE_0 is unknown and takes no place, so
  // EPGE_1 to EPGE_32 fill the list and the warning starts at EPGE_33.
  EXPECT_EQ(epge_list.size(), max_epge_count);
  EXPECT_THAT(log.text(), HasSubstr("\"graphic.epge\" holds more than 32 effects; those from "
                                    "\"graphic.epge.EPGE_33\" on are skipped"));

  node["epge_count"] = max_epge_count + 1; // blank past the last effect: nothing to say
  node["EPGE_32"] = json::object();
  const Log_capture quiet;
  load_epges(node);
  // Of the 33 entries the first is unknown and the last is blank, which leaves 31.
  EXPECT_EQ(epge_list.size(), max_epge_count - 1);
  EXPECT_EQ(quiet.count("Warning"), 0);
}

TEST(Epge_list, a_parameter_of_another_title_keeps_its_default) {
  const Log_capture log;
  load_epges(parse(R"({"epge_count": 1, "EPGE_0": {"name": "test effect", "param_count": 3,
                       "PARAM_0": {"title_id": "mode", "value": "5"},
                       "PARAM_1": {"title_id": "speed", "value": "0.9"},
                       "PARAM_2": {"title_id": "black_bg", "value": "on"}}})"));
  // Parameters are paired by position and then checked by title. "speed" stands where "power"
  // belongs, so its 0.9 is dropped while its neighbours are still applied.
  EXPECT_EQ(test_effect(0).mode, 5);
  EXPECT_EQ(test_effect(0).power, 0.5);
  EXPECT_TRUE(test_effect(0).black_bg);
  EXPECT_EQ(log.count("Несовпадение параметра \"power\" эффекта \"test effect\". "
                      "Параметр проигнорирован"),
            1);
}

TEST(Epge_list, too_many_parameters_or_wrong_types_are_skipped_with_a_warning) {
  const Log_capture log;
  load_epges(parse(R"({"epge_count": 5,
      "EPGE_0": {"name": "test effect", "param_count": 5,
                 "PARAM_0": {"title_id": "mode", "value": "3"},
                 "PARAM_3": {"title_id": "extra", "value": "1"}},
      "EPGE_1": {"name": 7},
      "EPGE_2": ["plain"],
      "EPGE_3": {"name": "test effect", "param_count": "2",
                 "PARAM_0": {"title_id": "mode", "value": "3"}},
      "EPGE_4": {"name": "test effect", "param_count": 2,
                 "PARAM_0": {"title_id": "mode", "value": 3}, "PARAM_1": "power"}})"));
  EXPECT_THAT(ids(), ElementsAre("test effect", "test effect", "test effect"));
  EXPECT_EQ(test_effect(0).mode, 3);
  // This is EPGE_3, as EPGE_1 and EPGE_2 made no effect. Its count is the text "2", which is not
  // taken as a number, so no parameter is read and mode stays 1.
  EXPECT_EQ(test_effect(1).mode, 1);
  // In EPGE_4 the value is the number 3 where text is expected, so the default stays.
  EXPECT_EQ(test_effect(2).mode, 1);
  // One each for the surplus parameters of EPGE_0, the name of EPGE_1, the array EPGE_2, the count
  // of EPGE_3 and the two parameters of EPGE_4.
  EXPECT_EQ(log.count("Warning"), 6);
  EXPECT_THAT(log.text(), HasSubstr("\"graphic.epge.EPGE_0\" has 5 parameters, the effect "
                                    "\"test effect\" only 3; the rest skipped"));
  EXPECT_THAT(log.text(), HasSubstr("\"graphic.epge.EPGE_1.name\" has the wrong type (number)"));
  EXPECT_THAT(log.text(), HasSubstr("\"graphic.epge.EPGE_4.PARAM_1\" has the wrong type (string)"));

  // A node or count of the wrong type still empties the list left by the load above.
  for (cr<Str> node : Strs{R"("epge")", R"({"epge_count": "1"})"}) {
    load_epges(parse(node));
    EXPECT_THAT(ids(), IsEmpty()) << node;
  }
}

TEST(Epge_list, mutes_locale_errors_only_while_loading) {
  load_epges(parse(R"({"epge_count": 1, "EPGE_0": {"name": "test effect"}})"));
  EXPECT_TRUE(test_effect(0).saw_muted_locale);
  EXPECT_FALSE(mute_locale_errors);
}

TEST(Epge_list, saving_mends_entries_of_the_wrong_type) {
  json node = parse(R"({"EPGE_0": "junk", "other": 1})");
  epge_list.push_back(make_epge("plain"));
  // The text under "EPGE_0" is replaced by an object, while the unrelated key "other" is kept.
  save_epges(node);
  EXPECT_EQ(node, parse(R"({"EPGE_0": {"name": "plain", "param_count": 0}, "epge_count": 1,
                            "other": 1})"));
  json junk = "junk";
  save_epges(junk);
  EXPECT_EQ(junk["epge_count"], 1);
}

} // namespace
