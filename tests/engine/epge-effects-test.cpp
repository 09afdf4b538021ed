// What holds for every registered effect: its id and locale texts, its parameters as the menus
// and the configuration see them, and its picture on any number of threads.
#include <nlohmann/json.hpp>

#include "devkit/built-assets.hpp"
#include "engine/drawing-support.hpp"
#include "engine/epge-support.hpp"
#include "engine/graphic/epge/epge-list.hpp"
#include "engine/graphic/epge/registry.hpp"
#include "engine/locale.hpp"
#include "port/os/calendar.hpp"
#include "util/math/random.hpp"
#include "util/unicode.hpp"

namespace {

using Every_effect = Epge_test;

// The id is what the registry and the configuration use, while locale_key is the middle part of
// the locale keys. They differ where an id holds spaces or capitals: "3D display" has its texts
// under "display_3d".
struct Registered {
  Str id;
  Str locale_key;
};

// The order is free, because the ids are sorted before they are compared. A newly registered
// effect needs a row here and one in param_tables, or the comparisons with effect_ids() fail.
const Registered registered_effects[]{
    {"color_rotation", "color_rotation"},
    {"epilepsy", "epilepsy"},
    {"fading", "fading"},
    {"interlacer", "interlacer"},
    {"crazy blur", "crazy_blur"},
    {"3D display", "display_3d"},
    {"resize", "resize"},
    {"fast_dither", "fast_dither"},
    {"fast_hblur", "fast_hblur"},
    {"flashes", "flashes"},
    {"glow", "glow"},
    {"pixelate", "pixelate"},
    {"shuffler", "shuffler"},
    {"inversion", "inversion"},
    {"mirror", "mirror"},
    {"noise", "noise"},
    {"pixels per frame", "pixels_per_frame"},
    {"scanline", "scanline"},
    {"shaker", "shaker"},
    {"stretch", "stretch"},
};

// The positions matter: has_the_parameters_of_its_table loads element 1, the English file, because
// the titles in param_tables are in English.
const Strs locale_files{"locales/RU (Tolvik).json", "locales/EN (R.Y.X team).json"};

// The effects the engine tests register for themselves.
bool is_test_effect(cr<Str> id) { return id == "test effect" || id == "plain"; }

// The registry is shared by the whole test program, so the effects registered in epge-test.cpp can
// turn up here and would break the comparisons with the tables. Erasing keeps the order of
// epge_ids(), and the callers compare the result with sorted lists, so that order has to be sorted
// too.
Strs effect_ids() {
  Strs ids = epge_ids();
  std::erase_if(ids, is_test_effect);
  return ids;
}

// Checks both directions: each listed id makes an effect that gives the same id as its name, and
// the registry holds no id that the list lacks.
TEST_F(Every_effect, is_registered_under_its_id) {
  Strs expected;
  for (const auto& [id, key] : registered_effects) {
    expected.push_back(id);
    EXPECT_EQ(effect_of(id)->name(), id);
  }
  std::ranges::sort(expected);
  EXPECT_EQ(effect_ids(), expected);
}

TEST_F(Every_effect, finds_its_texts_in_both_locales) {
  for (cr<Str> file : locale_files) {
    load_locale(file);
    for (const auto& [id, key] : registered_effects) {
      // The effect is made after load_locale, once for each file, so that no text from the
      // previous locale can be left in it or its parameters.
      const auto effect = effect_of(id);
      EXPECT_EQ(effect->localized_name(), get_locale_str("epge.effect." + key + ".name"));
      EXPECT_EQ(effect->localized_desc(), get_locale_str("epge.effect." + key + ".desc"));
      // A key missing from the locale could give the same error text on both sides of the
      // comparisons above and pass. The names, descriptions and parameter texts are therefore also
      // checked for being empty or starting with the error prefix.
      std::vector<utf32> texts{effect->localized_name(), effect->localized_desc()};
      for (cr<Shared<epge::Param>> param : effect->params()) {
        texts.push_back(param->title);
        texts.push_back(param->desc);
      }
      for (cr<utf32> text : texts) {
        EXPECT_FALSE(text.empty()) << id << " in " << file;
        EXPECT_FALSE(text.starts_with(U"_ERR_(")) << utf32_to_8(text) << " in " << file;
      }
    }
  }
}

// A parameter as the menu shows it: "kind max min step fast_step" and the default value.
struct Param_row {
  Str name;
  // The maximum comes before the minimum: "double 0.99 0.01 0.01 0.03" runs from 0.01 to 0.99 in
  // steps of 0.01, or 0.03 when fast. A switch is just "bool".
  Str kind_and_limits;
  Str value;
  utf32 title = {}; // empty: from the locale, as "param.<name>.name" and ".desc" of the effect
  utf32 desc = {};
};

// Rows stand in the order in which params() returns the parameters, since they are compared by
// position. The values are the texts get_value() gives for a new effect, so a switch reads
// "enabled" or "disabled" and 2.0 reads "2".
const std::pair<Str, std::vector<Param_row>> param_tables[]{
    {"color_rotation",
     {{"mode", "int 6 0 1 1", "0", U"mode",
       U"pixel blending modes:\n  0 - XOR, 1 - &, 2 - |, 3 - *,\n  4 - >,   5 - <, 6 - average"},
      {"speed", "double 255 0.1 0.1 1", "23", U"speed", U"color flicker speed"}}},
    {"epilepsy",
     {{"mode", "int 7 0 1 1", "2", U"mode",
       U"pixel blending modes:\n  0 - XOR, 1 - &, 2 - |, 3 - +,\n  4 - *,   5 - >, 6 - <, 7 - "
       U"average"}}},
    {"fading",
     {{"power", "double 0.99 0.01 0.01 0.03", "0.8", U"power", U"0.99 - slow fading, 0.01 - fast"},
      {"mode", "int 2 0 1 1", "1", U"mode",
       U"pixel blending modes:\n  0 - average, 1 - max, 2 - min"}}},
    {"interlacer",
     {{"lines", "int 8 0 1 2", "0", U"lines", U"number of lines to skip"},
      {"column", "int 8 0 1 2", "1", U"column", U"number of columns to skip"}}},
    {"crazy blur",
     {{"fragments", "int 16 2 1 2", "3", U"fragments", U"count of image fragments"},
      {"power", "double 0.999 0.001 0.001 0.02", "0.021", U"power", U"power of blur"},
      {"side", "int 2 0 1 2", "2", U"side", U"side mode: 0-horizontal, 1-vertical, 2-all"},
      {"mode", "int 1 0 1 2", "0", U"mode", U"interpolation mode: 0-neighbor, 1-bilinear"}}},
    {"3D display",
     {{"depth", "double 0.999 0.9 0.001 0.01", "0.988", U"depth",
       U"distance of pixels from the screen"},
      {"Bg_shading", "double 0.999 0.001 0.001 0.01", "0.74", U"Bg shading",
       U"screen shading intensity"},
      {"mode", "int 1 0 1 1", "0", U"mode",
       U"resize algorithm:\n  0 - neighbor;\n  1 - bilinear.\n"},
      {"blend_mode", "int 4 0 1 1", "2", U"blend mode",
       U"pixel blending modes:\n  0 - xor, 1 - or, 2 - +,\n  3 - max, 4 - average"}}},
    {"resize",
     {{"mode", "int 1 0 1 1", "1", U"mode",
       U"resize algorithm:\n  0 - neighbor;\n  1 - bilinear.\n"},
      {"width", "int 1024 1 1 4", "512", U"width", U"screen width (pixels)"},
      {"height", "int 768 1 1 4", "384", U"height", U"screen height (pixels)"},
      {"center", "bool", "enabled", U"center", U"center the game frame"},
      {"black_bg", "bool", "enabled", U"black bg", U"use black background color"}}},
    {"fast_dither", {{"mode", "int 4 0 1 1", "1"}}},
    {"fast_hblur", {{"power", "int 7 1 1 2", "2"}, {"mode", "int 3 0 1 2", "1"}}},
    {"glow",
     {{"size", "int 50 3 1 2", "7", U"size", U"glow size"},
      {"lightness", "double 4 0.1 0.1 1", "1.5", U"lightness", U"brightness of glow"}}},
    {"pixelate",
     {{"mode", "int 2 0 1 1", "1", U"mode",
       U"adjacent pixel blending mode:\n  0 - neighbor, 1 - average,\n  2 - maximum\n"}}},
    {"shuffler",
     {{"seed", "int 2147483647 0 1 10", "97997", U"seed",
       U"value of the random generator that shuffles image blocks"},
      {"block_size", "int 512 2 1 4", "55", U"block size", U"size of cut image blocks"},
      {"blocks_rotation", "bool", "enabled", U"blocks rotation", U"apply image block rotation"},
      {"blocks_shuffling", "bool", "enabled", U"blocks shuffling", U"apply image block shuffling"},
      {"randomize_blocks", "bool", "enabled", U"randomize blocks",
       U"apply randomization of image blocks"},
      {"randomization_speed", "double 100 0 0.01 0.03", "0.12", U"randomization speed",
       U"speed of applying image block randomization"},
      {"randomization_style", "int 3 1 1 1", "2", U"randomization style",
       U"mode of randomization algorithm"},
      {"unsafe", "bool", "disabled", U"unsafe", U"but fast)"}}},
    {"flashes",
     {{"type", "int 1 0 1 1", "0", U"type",
       U"type of flashes:\n  0 - full star, 1 - diagonal star"},
      {"radius", "int 100 1 1 2", "16", U"radius", U"flash size"},
      {"chance", "double 1 0.01 0.01 0.05", "0.1", U"chance", U"chance of a pixel flash"},
      {"threadid", "double 1 0 0.05 0.1", "0.75", U"threadid",
       U"brightness threshold for flash to occur"},
      {"halo", "bool", "disabled", U"halo", U"display flash halo"}}},
    {"inversion", {{"with_glitchez", "bool", "disabled", U"with glitchez", U"less accurate"}}},
    {"scanline",
     {{"intense", "double 1 0.005 0.005 0.01", "0.25", U"intense",
       U"degree of shading/lighting by lines"},
      {"shading", "bool", "enabled", U"shading", U"reduce brightness in lines"},
      {"line_type", "int 2 0 1 1", "0", U"line type",
       U"type of scanlines:\n0 - horizontal, 1 - vertical, 2 - grid"}}},
    {"noise",
     {{"type", "int 5 0 1 2", "1", U"type",
       U"type of noise: 0-add, 1-add/sub, 2-sub, 3-average, 4-or, 5-xor"},
      {"power", "double 1 0.01 0.01 0.1", "0.08", U"power", U"power of noise"},
      {"chance", "double 1 0.01 0.01 0.1", "0.7", U"chance",
       U"chance for applying noise for one pixel"}}},
    {"pixels per frame",
     {{"pixels_per_frame", "int 196607 1 100 1000", "108032", U"pixels per frame",
       U"number of pixels per frame"}}},
    {"mirror",
     {{"vertical", "bool", "enabled", U"vertical", U"mirrors the game frame vertically"},
      {"horizontal", "bool", "disabled", U"horizontal", U"mirrors the game frame horizontally"},
      {"rotate", "bool", "disabled", U"rotate", U"rotate the game frame by 180 degrees"}}},
    {"shaker",
     {{"offset", "double 20 0.1 0.1 0.5", "2", U"offset", U"how far should the frame move"},
      {"blend_mode", "int 8 0 1 1", "0", U"blend mode",
       U"pixel blending mode: 0-copy-paste; 1-avr; 2-avr-max, 3-min; 4-max; 5-difference; "
       U"6-and; 7-or; 8-xor"}}},
    {"stretch",
     {{"shift", "int 32 -32 1 2", "2"},
      {"mode", "int 1 0 1 1", "0"},
      {"random", "bool", "disabled"}}},
};

Str kind_and_limits(cr<epge::Param> param) {
  // Switches are sorted out first because they have no numeric limits to show: their get_max() is
  // "true" and their step is an empty text. Whatever is neither a switch nor an int is reported as
  // a double.
  if (dynamic_cast<const epge::Param_bool*>(&param))
    return "bool";
  const Str kind = dynamic_cast<const epge::Param_int*>(&param) ? "int" : "double";
  return kind + " " + param.get_max() + " " + param.get_min() + " " + param.get_step() + " " +
         param.get_fast_step();
}

TEST_F(Every_effect, has_the_parameters_of_its_table) {
  load_locale(locale_files[1]);
  Strs tabled;
  for (const auto& [id, rows] : param_tables) {
    tabled.push_back(id);
    const auto effect = effect_of(id);
    // Keeping the vector in a local holds the shared pointers alive while the loop uses plain
    // references to the parameters.
    const auto params = effect->params();
    // Has to stop the test on a mismatch, because the loop below indexes both lists by the same i.
    ASSERT_EQ(params.size(), rows.size()) << id;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      cr<Param_row> row = rows[i];
      cr<epge::Param> param = *params[i];
      EXPECT_EQ(param.name, row.name) << id;
      EXPECT_EQ(kind_and_limits(param), row.kind_and_limits) << id << " " << row.name;
      EXPECT_EQ(param.get_value(), row.value) << id << " " << row.name;
      // The id itself serves as the locale key here, which works only for effects whose two names
      // agree. The rows without a title belong to fast_dither, fast_hblur and stretch, where they
      // do: "epge.effect.stretch.param.shift.name".
      const Str key = "epge.effect." + id + ".param." + row.name;
      EXPECT_EQ(param.title, row.title.empty() ? get_locale_str(key + ".name") : row.title) << id;
      EXPECT_EQ(param.desc, row.desc.empty() ? get_locale_str(key + ".desc") : row.desc) << id;
    }
  }
  // Comparing the sorted ids catches an effect without a table, a table without an effect and an
  // id entered twice.
  std::ranges::sort(tabled);
  EXPECT_EQ(tabled, effect_ids());
}

// Puts one effect of each kind into epge_list, moves each parameter off its default, and expects
// the same texts after a round trip through JSON. The list has to be empty at the start, or the
// sizes compared below would differ. The 20 effects fit under the limit of 32 that load_epges
// keeps to.
TEST_F(Every_effect, keeps_its_settings_through_save_and_load) {
  std::vector<Strs> changed;
  for (cr<Str> id : effect_ids()) {
    epge::Base& effect = *epge_list.emplace_back(effect_of(id));
    // This reference holds only until the next emplace_back on changed, so it is used within this
    // pass of the loop alone.
    Strs& values = changed.emplace_back();
    for (cr<Shared<epge::Param>> param : effect.params()) {
      const Str default_value = param->get_value();
      // A default that already sits at its maximum can't go up, so the step down is tried next.
      // The "side" of crazy blur is 2 with a maximum of 2: plus_fast leaves 2, then minus_fast
      // takes off 2 and gives 0.
      param->plus_fast();
      if (param->get_value() == default_value)
        param->minus_fast();
      // A parameter still at its default would come back right even if it had not been saved at
      // all.
      EXPECT_NE(param->get_value(), default_value) << id << " " << param->name;
      values.push_back(param->get_value());
    }
  }
  json node;
  save_epges(node);
  // With the old effects gone, the values read below can come only from the node.
  epge_list.clear();
  load_epges(node);
  ASSERT_EQ(epge_list.size(), changed.size());
  for (std::size_t i = 0; i < changed.size(); ++i) {
    Strs values;
    for (cr<Shared<epge::Param>> param : epge_list[i]->params())
      values.push_back(param->get_value());
    EXPECT_EQ(values, changed[i]) << epge_list[i]->name();
  }
}

// The configuration stores any text; the limits bind only the menu's steps.
TEST_F(Every_effect, survives_settings_far_outside_its_limits) {
  const Image picture = test_picture(64, 48);
  const Strs extremes{"2147483647", "-2147483648", "1e300", "-1e300", "0"};
  for (cr<Str> id : effect_ids())
    for (std::size_t i = 0; i < effect_of(id)->params().size(); ++i)
      for (cr<Str> value : extremes) {
        // A new effect for each value means that one parameter at a time is extreme and the others
        // keep their defaults, so a failure points at a single setting.
        const auto effect = effect_of(id);
        effect->params()[i]->set_value(value);
        Image frame = picture;
        // The second round starts from the state and the picture that the first one left behind,
        // which reaches code that a first frame may not.
        for (int k = 0; k < 2; ++k)
          frame = applied(*effect, frame, 1.0 / 60);
        // The contents may be anything with such settings. What counts is that update and apply
        // come to an end and leave the frame at its size.
        EXPECT_EQ(frame.size, picture.size) << id << " " << value;
      }
}

TEST_F(Every_effect, makes_the_same_pictures_on_one_thread_and_on_eight) {
  // A fixed clock gives both runs the same time, so an effect that reads the calendar can't differ
  // for that reason.
  os::set_calendar_clock([] { return std::time_t{1'700'000'000}; });
  const Image picture = test_picture(512, 384);
  for (cr<Str> id : effect_ids()) {
    const auto frames_on = [&](int threads) {
      // Seeding comes before the effect is made, so random numbers drawn while it is being built
      // repeat as well. Both runs then start alike and differ only in the number of threads.
      set_rnd_seed(6);
      const auto effect = effect_of(id);
      return on_threads(threads, [&] {
        std::vector<Image> frames;
        // Three frames through one effect also compare the state it carries from frame to frame.
        // Each frame starts from the untouched picture, since applied() works on a copy.
        for (int frame = 0; frame < 3; ++frame)
          frames.push_back(applied(*effect, picture, 1.0 / 60));
        return frames;
      });
    };
    const auto one = frames_on(1), eight = frames_on(8);
    // The frame number in the message tells a difference in the drawing itself (frame 0) from one
    // that first shows in later frames.
    for (std::size_t frame = 0; frame < one.size(); ++frame)
      EXPECT_TRUE(std::ranges::equal(one[frame], eight[frame])) << id << " frame " << frame;
  }
}

} // namespace
