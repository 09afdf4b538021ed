/*
 * Checks how animations are found by name, loaded from a JSON file on demand, registered, and
 * turned into outline versions. The fixtures give a test its own game directory and a fresh
 * manager; a test then writes descriptions, asks for a name and compares frames, pointers and log
 * text. The manager and the sprite store are globals, so the reset in the fixture has to come
 * before any lookup. Outline extraction is also tested alone on tiny sprites whose result can be
 * drawn as text.
 */
#include "engine/graphic/animation/anim-mgr.hpp"

#include <filesystem>

#include "engine/graphic/animation/anim-reader.hpp"
#include "engine/graphic/animation/contour.hpp"
#include "engine/graphic/animation/derived-sprite.hpp"
#include "engine/graphic/sprite/sprite-store.hpp"
#include "support/anim-support.hpp"
#include "support/bad-inputs.hpp"
#include "support/checks.hpp"
#include "support/game-dir.hpp"
#include "support/log-capture.hpp"

namespace {

using nlohmann::json;

// Relative to the game directory. Error messages name the same file without the leading
// "resources/", as the expected texts below show.
constexpr Cstr anim_file = "resources/scripts/gameplay/animation.json";

// The directory is a member, so it exists before the constructor body resets the manager and it is
// destroyed only after the test has ended.
struct Anim_mgr_test : testing::Test {
  Game_dir dir;

  Anim_mgr_test() { reset_anim_mgr(); }

  // Wraps the descriptions in the top-level "animations" object and overwrites the previous file.
  // Animations already registered are not affected; only a later miss sees the new text.
  void write_anims(cr<json> animations) const {
    dir.write(anim_file, json{{"animations", animations}}.dump());
  }

  static Anim_mgr& anims() { return *ryx::anim_mgr; }
};

TEST_F(Anim_mgr_test, loads_an_animation_on_its_first_use_and_keeps_it) {
  stored_sprite("ship.png", arrow_rows());
  // Only "ship" is asked for; "other" stands beside it in the file.
  write_anims(
      {{"ship", {{"frames", {{"a", frame_json("ship.png", 4)}}}}}, {"other", json::object()}});
  Log_capture log;
  // Kept as a reference, so that the second lookup can be compared by address and not only by
  // value.
  const Shared<Anim>& ship = anims().find_anim("ship");
  ASSERT_NE(ship, nullptr);
  EXPECT_EQ(ship->name(), "ship");
  ASSERT_EQ(ship->frames.size(), 1u);
  EXPECT_EQ(ship->frames[0]->directs().size(), 4u);
  // A miss is logged first, then the load, in one unbroken piece of text.
  EXPECT_THAT(log.text(), HasSubstr("анимация \"ship\" не загружена.\nзагрузка \"ship\""));
  EXPECT_THAT(log.text(), HasSubstr("Anim_mgr.add_anim: \"ship\""));

  // With the file gone, the second lookup can succeed only from what the manager already holds.
  // The miss count staying at 1 confirms it.
  std::filesystem::remove(dir.path(anim_file));
  EXPECT_EQ(&anims().find_anim("ship"), &ship);
  EXPECT_EQ(log.count("не загружена"), 1);
}

TEST_F(Anim_mgr_test, a_name_the_file_lacks_registers_an_empty_animation_once) {
  write_anims(json::object());
  Log_capture log;
  const Shared<Anim> missing = anims().find_anim("ghost");
  ASSERT_NE(missing, nullptr);
  EXPECT_EQ(missing->name(), "ghost");
  EXPECT_TRUE(missing->frames.empty());
  EXPECT_FALSE(missing->hitbox);
  // The same pointer and a single miss in the log show that the empty animation was registered, so
  // an unknown name costs one file read and not one per lookup.
  EXPECT_EQ(anims().find_anim("ghost"), missing);
  EXPECT_EQ(log.count("не загружена"), 1);
  EXPECT_EQ(log.count("WARNING"), 0);

  // Three documents that parse but lack the name: no "animations" at all, an array in its place,
  // and an object with another key. The text is part of the name because a repeated name would be
  // answered from the manager without reading the file.
  for (cr<Str> text : Strs{"{}", "{\"animations\": []}", "{\"animations\": {\"x\": {}}}"}) {
    dir.write(anim_file, text);
    EXPECT_TRUE(anims().find_anim("ghost " + text)->frames.empty()) << text;
  }
}

TEST_F(Anim_mgr_test, every_miss_reads_the_file_anew) {
  write_anims({{"a", {{"frames", {{"1", json::object()}}}}}});
  EXPECT_EQ(anims().find_anim("a")->frames.size(), 1u);
  // The new file no longer has "a". Finding two frames for "b" is possible only if the document is
  // read again and not remembered from the first miss.
  write_anims({{"b", {{"frames", {{"1", json::object()}, {"2", json::object()}}}}}});
  EXPECT_EQ(anims().find_anim("b")->frames.size(), 2u);
}

TEST_F(Anim_mgr_test, an_empty_name_gives_an_empty_pointer_and_registers_nothing) {
  Log_capture log;
  const Shared<Anim>& none = anims().find_anim("");
  EXPECT_EQ(none, nullptr);
  // Both calls must return a reference to the same null pointer, so a caller may keep the
  // reference.
  EXPECT_EQ(&anims().find_anim(""), &none);
  EXPECT_EQ(log.text(), "");
  EXPECT_EQ(error_of([] { anims().add_anim("", make_anim()); }), "name is empty");
}

TEST_F(Anim_mgr_test, a_missing_or_broken_file_throws) {
  EXPECT_THROW(anims().find_anim("a"), ryx::Error);
  dir.write(anim_file, "{\"animations\": ");
  // The same name is asked again after a failure. Had the first failed load registered an empty
  // animation, this call would return it instead of throwing.
  EXPECT_THROW(anims().find_anim("a"), ryx::Error);
  // The file is valid JSON here, but "mean" is no known "ccf" value, so the failure comes from
  // reading the frame. Only the end of the message is compared, as a prefix names the animation
  // and the file.
  write_anims({{"bad", {{"frames", {{"1", {{"ccf", "mean"}}}}}}}});
  EXPECT_THAT(error_of([] { anims().find_anim("bad"); }), EndsWith(": unordered_map::at"));
}

TEST_F(Anim_mgr_test, registering_again_replaces_and_old_holders_keep_theirs) {
  const auto first = make_anim();
  first->frames.push_back(std::make_shared<Frame>());
  anims().add_anim("x", first);
  // A copy that shares ownership, so it keeps the first animation alive whatever happens to the
  // manager's entry.
  const Shared<Anim> held = anims().find_anim("x");
  anims().add_anim("x", make_anim());
  EXPECT_NE(anims().find_anim("x"), held);
  EXPECT_EQ(held->frames.size(), 1u);

  // The reset forgets every registration: the next lookup of "x" goes to the file, which lacks it,
  // and yields an empty animation, while the held one still has its name.
  reset_anim_mgr();
  EXPECT_EQ(held->name(), "x");
  write_anims(json::object());
  EXPECT_TRUE(anims().find_anim("x")->frames.empty());
}

TEST_F(Anim_mgr_test, read_anims_registers_every_animation_of_a_document) {
  Log_capture log;
  // The document lists "b" first, yet the log is expected to show "a" first, because
  // nlohmann::json keeps object keys sorted.
  read_anims(
      {{"animations", {{"b", json::object()}, {"a", {{"frames", {{"1", json::object()}}}}}}}},
      "test");
  EXPECT_TRUE(
      has_in_order(log.text(), {"read all anims...", "add_anim: \"a\"", "add_anim: \"b\""}));
  // Makes sure that the lookups below are answered from the registrations. Removing a file that
  // does not exist is no error for std::filesystem.
  std::filesystem::remove(dir.path(anim_file));
  EXPECT_EQ(anims().find_anim("a")->frames.size(), 1u);
  EXPECT_EQ(anims().find_anim("b")->name(), "b");
}

TEST_F(Anim_mgr_test, without_a_manager_the_free_functions_throw) {
  // Leaves the global pointer empty. Both functions must report that by an exception instead of
  // dereferencing it.
  ryx::anim_mgr.reset();
  const Str expected = "no animation manager: call reset_anim_mgr first";
  EXPECT_EQ(error_of([] { read_anims({{"animations", json::object()}}, "test"); }), expected);
  EXPECT_EQ(error_of([] { make_contour_anim("a", "a.light_mask"); }), expected);
}

TEST_F(Anim_mgr_test, the_shipped_animations_load_with_every_direction_drawable) {
  dir.open_built_assets();
  // Each name is paired with whether it is expected to have a hitbox; the explosion has none, so
  // get_hitbox must give null for it.
  const std::vector<std::pair<Str, bool>> shipped{{"player.boo.dark", true},
                                                  {"bullet.player.small", true},
                                                  {"explosion.small", false},
                                                  {"enemy.cosmic", true}};
  Log_capture log;
  for (const auto& [name, has_hitbox] : shipped) {
    const Shared<Anim>& anim = anims().find_anim(name);
    // A misspelt or removed name gives an empty animation and no exception. Without this stop the
    // frame loop would run zero times and prove nothing.
    ASSERT_FALSE(anim->frames.empty()) << name;
    EXPECT_EQ(anim->get_hitbox(45) != nullptr, has_hitbox) << name;
    for (cr<Shared<Frame>> frame : anim->frames) {
      EXPECT_GT(frame->duration, 0) << name;
      ASSERT_FALSE(frame->directs().empty()) << name;
      // Headings spread round the circle, so that a gap in the direction table shows up as a null
      // result.
      for (const real heading : {0.f, 100.f, 200.f, 300.f})
        EXPECT_NE(frame->get_from_xfrag(heading), nullptr) << name << " at " << heading;
    }
  }
  EXPECT_EQ(log.count("WARNING"), 0);
  // The sprite store logs this text when a name is missing and no callback answers, so a count of
  // zero means that no such miss was logged.
  EXPECT_EQ(log.count("not finded"), 0);
}

TEST(Contour, a_single_pixel_gets_the_four_edge_neighbours) {
  // The outline needs a pixel of room on each side, so a 1 by 1 sprite gives a 3 by 3 result. The
  // mask is 0 where the outline has ink and 255 elsewhere, the old pixel included.
  const Sprite contour = extract_contour(sprite_of({{40}}));
  EXPECT_THAT(ink_rows(contour.image), ElementsAre(".#.", "#.#", ".#."));
  EXPECT_EQ(rows_of(contour.mask), (Rows{{255, 0, 255}, {0, 255, 0}, {255, 0, 255}}));
}

TEST(Contour, outlines_lie_outside_the_shape_and_skip_diagonals) {
  EXPECT_THAT(ink_rows(extract_contour(sprite_of({{1, 1}, {1, 1}})).image),
              ElementsAre(".##.", "#..#", "#..#", ".##."));
  // The two pixels move to (1, 1) and (3, 2) in the enlarged picture. Each marks its four edge
  // neighbours, while corners such as (0, 0) stay blank.
  EXPECT_THAT(ink_rows(extract_contour(sprite_of({{1, 0, 0}, {0, 0, 1}})).image),
              ElementsAre(".#...", "#.##.", ".##.#", "...#."));
  const Sprite ring = extract_contour(sprite_of({{1, 1, 1}, {1, 0, 1}, {1, 1, 1}}));
  EXPECT_THAT(ink_rows(ring.image), ElementsAre(".###.", "#...#", "#.#.#", "#...#", ".###."));
  // The hole at (1, 1) of the source becomes (2, 2) here. It touches the shape from inside, so it
  // belongs to the outline as well.
  EXPECT_EQ(ring.mask(2, 2), Sprite::opaque);
}

TEST(Contour, an_empty_sprite_warns_and_gives_an_empty_outline) {
  Log_capture log;
  EXPECT_TRUE(extract_contour(Sprite()).empty());
  EXPECT_EQ(log.count("extract_contour src is empty"), 1);
}

// Adds one source animation with a hitbox and two frames, of four directions and of one. The base
// constructor has already reset the manager, and writing the file is enough because it is read at
// the first lookup.
struct Contour_anim_test : Anim_mgr_test {
  Contour_anim_test() {
    stored_sprite("ship.png", arrow_rows());
    const json points{{"a", {4, 0}}, {"b", {0, 3}}};
    const json polygons{{"p", {{"points", points}}}};
    const json frames{
        {"1", frame_json("ship.png", 4, {{"sprite offset", {-2, -1}}, {"duration", 0.5}})},
        {"2", frame_json("ship.png", 1)}};
    write_anims({{"ship", {{"hitbox", {{"polygons", polygons}}}, {"frames", frames}}}});
  }
};

TEST_F(Contour_anim_test, outlines_every_direction_around_the_sprite_it_came_from) {
  const Shared<Anim>& source = anims().find_anim("ship");
  const Shared<Anim>& contour = make_contour_anim("ship", "ship.light_mask");
  EXPECT_EQ(contour, anims().find_anim("ship.light_mask"));
  EXPECT_EQ(contour->name(), "ship.light_mask");
  ASSERT_EQ(contour->frames.size(), 2u);
  for (std::size_t f = 0; f < 2; ++f) {
    cr<Frame> original = *source->frames[f];
    cr<Frame> outlined = *contour->frames[f];
    EXPECT_EQ(outlined.name, original.name);
    EXPECT_EQ(outlined.duration, original.duration);
    EXPECT_EQ(outlined.source.sprite(), original.source.sprite());
    ASSERT_EQ(outlined.directs().size(), original.directs().size());
    for (std::size_t i = 0; i < original.directs().size(); ++i) {
      cr<Sprite_ctx> from = original.directs()[i];
      cr<Sprite_ctx> to = outlined.directs()[i];
      // The outline picture has an extra pixel at the left and top. Moving it back by (1, 1) keeps
      // it aligned: source pixel (0, 0) is outline pixel (1, 1), and both are drawn at the
      // original offset.
      EXPECT_EQ(to.offset, from.offset - Vec(1, 1));
      // Outlines live in the sprite store under the source path plus ".contour". Asking with held
      // keeps the miss callback from supplying a sprite that was never stored.
      EXPECT_EQ(to.sprite(), ryx::store_sprite.held(from.sprite()->path() + ".contour"));
      EXPECT_TRUE(same_picture(*to.sprite(), extract_contour(*from.sprite())));
    }
  }
  EXPECT_EQ(contour->frames[1]->directs()[0].sprite()->path(), "ship.png.contour");

  ASSERT_TRUE(contour->hitbox);
  EXPECT_EQ(contour->hitbox->polygons.size(), 1u);
  ASSERT_EQ(contour->hitbox_directions->size(), 64u);
  // The hitbox is carried over without growing by the outline's pixel, so the centre for a given
  // direction stays the same.
  EXPECT_EQ(contour->hitbox_directions->at(5).center, source->hitbox_directions->at(5).center);
  EXPECT_NE(contour->hitbox_directions, source->hitbox_directions);
}

TEST_F(Contour_anim_test, a_repeated_contour_leaves_the_earlier_one_drawable) {
  const Shared<Anim> first = make_contour_anim("ship", "ship.light_mask");
  const Shared<Anim> second = make_contour_anim("ship", "ship.light_mask");
  EXPECT_NE(first, second);
  EXPECT_EQ(anims().find_anim("ship.light_mask"), second);
  // Sprite references in a frame can expire, so storing new outlines under the same names could
  // leave the first animation without pictures. Both must therefore point at the same sprites.
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_FALSE(first->frames[0]->directs()[i].expired()) << i;
    EXPECT_EQ(first->frames[0]->directs()[i].sprite(), second->frames[0]->directs()[i].sprite());
  }
}

TEST_F(Contour_anim_test, an_animation_the_file_lacks_gives_an_empty_contour) {
  // The lookup of the source registers an empty animation instead of failing, and its contour is
  // empty too. An empty target name, by contrast, is refused as in add_anim.
  const Shared<Anim>& contour = make_contour_anim("none", "none.light_mask");
  EXPECT_TRUE(contour->frames.empty());
  EXPECT_FALSE(contour->hitbox);
  EXPECT_EQ(error_of([] { make_contour_anim("ship", ""); }), "name is empty");
}

} // namespace

namespace {

// Direction counts that once asked for gigabytes or minutes of rotations, numbers no float holds
// and bad types: each fails at once, naming the animation and the file.
TEST_F(Anim_mgr_test, bad_descriptions_fail_naming_the_animation_and_the_file) {
  // Each case must fail with a message holding the animation, the file and then this reason, in
  // that order.
  std::vector<std::pair<Str, Str>> cases; // file text, reason
  for (cr<Str> name : bad_inputs_in("anim"))
    if (name.find("directions") != Str::npos) // the others have tests of their own
      cases.emplace_back(bad_input_text(name), "\"directions\": ");
  const auto frame = [](cr<json> frame) {
    return json{{"animations", {{"a", {{"frames", {{"1", frame}}}}}}}}.dump();
  };
  cases.emplace_back(frame({{"directions", 361}}), "\"directions\": 361 is more than 360");
  // JSON numbers are read as double, where 1e300 fits; a float ends near 3.4e38.
  cases.emplace_back(frame({{"duration", 1e300}}), "\"duration\" 1e+300 is out of range");
  cases.emplace_back(frame({{"duration", -1}}), "negative \"duration\": -1");
  // Even a tiny negative value is refused, so the check cannot be a comparison with some
  // tolerance.
  cases.emplace_back(frame({{"duration", -1e-30}}), "negative \"duration\": -1e-30");
  cases.emplace_back(frame({{"rotate offset", {1, -1e300}}}), "coordinate -1e+300 is out of range");
  cases.emplace_back(frame({{"duration", "1"}}), "type must be number, but is string");
  cases.emplace_back(frame({{"ccf", "most"}}), "unordered_map::at");
  cases.emplace_back(frame({{"sprite offset", {1}}}), "array index 1 is out of range");
  for (const auto& [text, reason] : cases) {
    dir.write(anim_file, text);
    const json document = json::parse(text);
    const Str name = document["animations"].begin().key();
    // Many cases share the name "a", so each starts with a manager that holds nothing from the one
    // before.
    reset_anim_mgr();
    const auto load = [&] { // the manager has no animation of an empty name to look up
      // The text passed as the source matches what a lookup reports, so one expected prefix serves
      // both ways of loading.
      if (name.empty())
        read_anims(document, "resource \"scripts/gameplay/animation.json\"");
      else
        anims().find_anim(name);
    };
    EXPECT_TRUE(has_in_order(
        error_of(load),
        {"animation \"" + name + "\" of resource \"scripts/gameplay/animation.json\": ", reason}))
        << text;
  }
  // The largest accepted count, next to the refused 361 above.
  dir.write(anim_file, frame({{"directions", 360}}));
  EXPECT_EQ(anims().find_anim("a")->frames[0]->directions, 360u);
}

// The ship's frame of -1 s once hung the game in its first step; the file's other animations load.
TEST_F(Anim_mgr_test, a_negative_frame_duration_fails_naming_the_animation_and_the_file) {
  dir.write(anim_file, bad_input_text("anim/negative-duration-hang.json"));
  reset_anim_mgr();
  EXPECT_EQ(error_of([&] { anims().find_anim("player.boo.dark"); }),
            "animation \"player.boo.dark\" of resource \"scripts/gameplay/animation.json\": "
            "negative \"duration\": -1");
  // This animation comes from the same broken file, so a lookup must not stop at a bad neighbour.
  EXPECT_FALSE(anims().find_anim("bullet.cosmic")->frames.empty());
}

} // namespace
