// The HUD registry, the four HUDs over a player with chosen values, and the outlined text.
#include <fmt/core.h>

#include <typeinfo>

#include "engine/graphic/font/font-list.hpp"
#include "engine/timing.hpp"
#include "entity-support.hpp"
#include "game/entity/entity-mgr.hpp"
#include "game/entity/player/player.hpp"
#include "game/hud/hud-asci.hpp"
#include "game/hud/hud-hex.hpp"
#include "game/hud/hud-none.hpp"
#include "game/hud/hud-registry.hpp"
#include "game/hud/hud-roman.hpp"
#include "game/hud/hud-text.hpp"
#include "game/util/camera.hpp"
#include "game/util/debug-switches.hpp"
#include "game/util/difficulty.hpp"
#include "game/util/score.hpp"
#include "support/checks.hpp"
#include "support/game-dir.hpp"
#include "support/log-capture.hpp"
#include "support/pictures.hpp"
#include "util/unicode.hpp"

namespace {

constexpr Delta_time tick = 1.0 / 240;
// The end of the warning that follows the quoted name; the tests put the name in front of it to
// match one exact message.
const Str default_warning_end = "\". Будет создан Hud_asci по умолчанию";

struct Values {
  std::int64_t hp, hp_max, energy, energy_max, score;
};

// The HUDs are made without being handed the player, yet they follow its values and its removal.
// The fixture owns the player so that a test can change it between two calls or take it away with
// player.reset().
struct Hud_test : testing::Test {
  Game_dir dir;
  Unique<Player> player;

  Hud_test() {
    dir.open_built_assets();
    load_fonts();
    ryx::entity_mgr = std::make_unique<Entity_mgr>();
    player = std::make_unique<Player>();
    set({100, 100, 100, 100, 0});
    // Far above the bars, whose top is at y 367, so no HUD moves the ship until a test places it
    // elsewhere.
    place(256, 100);
  }

  // The four player values and the global score are set together, so no case inherits a number
  // from the one before it.
  void set(cr<Values> values) const {
    player->hp = values.hp;
    player->hp_max = values.hp_max;
    player->energy = values.energy;
    player->energy_max = values.energy_max;
    ryx::score = values.score;
  }
  void place(real x, real y) const { player->phys.pos = {x, y}; }
  Vec pos() const { return player->phys.pos; }

  // Converted to UTF-8 so that the expected texts can be written as plain strings.
  static Strs texts_of(cr<Hud> hud) {
    Strs texts;
    for (cr<Hud_text> text : hud.texts())
      texts.push_back(utf32_to_8(text.text));
    return texts;
  }
};

const std::type_info& kind_of(cr<Hud> hud) { return typeid(hud); }

Str hashes(int count) { return Str(count, '#'); }
// Hex digits F, each standing for four set bits; sixteen of them are a full 64-bit value.
Str ones(int count) { return Str(count, 'F'); }

TEST_F(Hud_test, the_registry_and_make_hud) {
  std::vector<Str> names;
  for (const auto& entry : g_huds)
    names.push_back(entry.first);
  EXPECT_THAT(names, ElementsAre("ASCI", "HEX", "NONE", "ROMAN I"));

  // The type is held by reference because std::type_info cannot be copied.
  struct Case {
    Str name;
    const std::type_info& kind;
    bool warns;
  };
  // Names are matched without regard to letter case. Whatever fits no entry, be it one letter too
  // long, empty, in Cyrillic or not valid UTF-8, still gives a working Hud_asci, with one warning
  // that quotes the name unchanged.
  const Case cases[]{
      {"asci", typeid(Hud_asci), false},
      {"ASCI", typeid(Hud_asci), false},
      {"hex", typeid(Hud_hex), false},
      {"roman i", typeid(Hud_roman), false},
      {"none", typeid(Hud_none), false},
      {"ascii", typeid(Hud_asci), true},
      {"", typeid(Hud_asci), true},
      {"хекс", typeid(Hud_asci), true},
      {"\xff\x80 hex", typeid(Hud_asci), true},
  };
  for (const Case& c : cases) {
    const Log_capture log;
    const Unique<Hud> hud = make_hud(c.name);
    EXPECT_EQ(kind_of(*hud), c.kind) << c.name;
    EXPECT_EQ(log.count("не удалось создать интерфейс с именем \"" + c.name + default_warning_end),
              c.warns ? 1 : 0)
        << c.name;
    // The comparison gives true or false, which count as 1 and 0: the Roman HUD logs this line
    // once when it is made, the others do not.
    EXPECT_EQ(log.count("[TODO] need impl for Roman UI hitbox"), c.kind == typeid(Hud_roman))
        << c.name;
  }

  // Added after the names were checked, since g_huds is global and would then list six entries.
  // The keys are in capitals like the built-in ones, and make_hud finds them by the small-letter
  // names below. A maker that throws and one that returns null must both end in the default HUD
  // and a single warning.
  g_huds["BROKEN"] = []() -> Unique<Hud> { throw std::runtime_error("no"); };
  g_huds["EMPTY"] = [] { return Unique<Hud>(); };
  for (const Str name : {"broken", "empty"}) {
    const Log_capture log;
    EXPECT_EQ(kind_of(*make_hud(name)), typeid(Hud_asci));
    EXPECT_EQ(log.count("с именем \"" + name + default_warning_end), 1);
  }
}

TEST_F(Hud_test, texts_of_every_hud_over_the_values) {
  struct Case {
    Values values;
    Strs asci, hex, roman;
  };
  // Health and energy go by their share of the maximum, and the score is divided by 100 toward
  // zero. At 50 of 100 that is 10 of 20 hashes, half of the 64-bit range in hex, and 1999 of 3999
  // in Roman numerals; the score 12345 becomes 123, or 7B. Hashes round up, so 1 of 3 gives 7,
  // while Roman numbers are cut: -5 of 100 is -199.95 and shows -199. Beyond 3999 the Roman text
  // is "need impl", a maximum of 0 counts as an empty share, and huge shares stop at 512 hashes
  // and at sixteen F.
  const Case cases[]{
      {{100, 100, 100, 100, 0},
       {"EN:" + hashes(20), "HP:" + hashes(20), "PTS:0"},
       {"0x" + ones(16), "0x" + ones(16), "0x0000000000000000"},
       {"SALUS - MMMCMXCIX", "ENERGIA - MMMCMXCIX", "PECUNIA - N"}},
      {{50, 100, 50, 100, 12345},
       {"EN:" + hashes(10), "HP:" + hashes(10), "PTS:123"},
       {"0x7" + ones(15), "0x7" + ones(15), "0x000000000000007B"},
       {"SALUS - MCMXCIX", "ENERGIA - MCMXCIX", "PECUNIA - CXXIII"}},
      {{1, 3, 1, 3, -12345},
       {"EN:" + hashes(7), "HP:" + hashes(7), "PTS:-123"},
       {"0x5555555555555555", "0x5555555555555555", "0xFFFFFFFFFFFFFF85"},
       {"SALUS - MCCCXXXIII", "ENERGIA - MCCCXXXIII", "PECUNIA - -CXXIII"}},
      {{99, 100, 99, 100, 399999},
       {"EN:" + hashes(20), "HP:" + hashes(20), "PTS:3999"},
       {"0xFD70A3D70A3D70A2", "0xFD70A3D70A3D70A2", "0x0000000000000F9F"},
       {"SALUS - MMMCMLIX", "ENERGIA - MMMCMLIX", "PECUNIA - MMMCMXCIX"}},
      {{0, 100, 0, 100, 400000},
       {"EN:", "HP:", "PTS:4000"},
       {"0x0000000000000000", "0x0000000000000000", "0x0000000000000FA0"},
       {"SALUS - N", "ENERGIA - N", "PECUNIA - need impl"}},
      {{100, 0, 100, 0, -400000},
       {"EN:", "HP:", "PTS:-4000"},
       {"0x0000000000000000", "0x0000000000000000", "0xFFFFFFFFFFFFF060"},
       {"SALUS - N", "ENERGIA - N", "PECUNIA - -need impl"}},
      {{-5, 100, -10, 100, 0},
       {"EN:", "HP:", "PTS:0"},
       {"0x0000000000000000", "0x0000000000000000", "0x0000000000000000"},
       {"SALUS - -CXCIX", "ENERGIA - -CCCXCIX", "PECUNIA - N"}},
      {{1'000'000'000'000, 100, -1'000'000'000'000, 100, INT64_MIN},
       {"EN:", "HP:" + hashes(512), "PTS:-92233720368547758"},
       {"0x" + ones(16), "0x0000000000000000", "0xFEB851EB851EB852"},
       {"SALUS - need impl", "ENERGIA - -need impl", "PECUNIA - -need impl"}},
  };
  // Made once and kept through all the cases, so the texts must come from the current values at
  // each call and not from those at construction.
  const Unique<Hud> asci = make_hud("asci"), hex = make_hud("hex"), roman = make_hud("roman i");
  for (const Case& c : cases) {
    set(c.values);
    const auto label = testing::Message()
                       << c.values.hp << "/" << c.values.hp_max << " " << c.values.energy << "/"
                       << c.values.energy_max << " " << c.values.score;
    EXPECT_EQ(texts_of(*asci), c.asci) << label;
    EXPECT_EQ(texts_of(*hex), c.hex) << label;
    EXPECT_EQ(texts_of(*roman), c.roman) << label;
  }
  EXPECT_THAT(texts_of(Hud_none()), IsEmpty());
}

TEST_F(Hud_test, positions_the_blinking_energy_and_no_player) {
  const Unique<Hud> asci = make_hud("asci"), hex = make_hud("hex"), roman = make_hud("roman i");
  const auto positions = [](cr<Hud> hud) {
    std::vector<Vec> result;
    for (cr<Hud_text> text : hud.texts())
      result.push_back(text.pos);
    return result;
  };
  // The order is that of texts(), not from left to right: the ASCI HUD lists energy first although
  // it stands in the middle. The blinking check below relies on this.
  EXPECT_THAT(positions(*asci), ElementsAre(Vec(185, 366), Vec(10, 366), Vec(360, 366)));
  EXPECT_THAT(positions(*hex), ElementsAre(Vec(5, 367), Vec(190, 367), Vec(380, 367)));
  EXPECT_THAT(positions(*roman), ElementsAre(Vec(5, 367), Vec(190, 367), Vec(380, 367)));

  // Out of a maximum of 100, an energy of 4 or less blinks and 5 is steady. While blinking, the
  // text is there on frames 0, 8 and 16, one frame in eight.
  for (const std::int64_t energy : {0, 4, 5}) {
    player->energy = energy;
    Str shown;
    // The global frame counter itself is the loop variable, as texts() reads it; 17 frames show
    // two whole periods and the start of a third. On a frame without the energy text the health
    // text moves to the front, so the first text tells which it is.
    for (graphic::frame_count = 0; graphic::frame_count < 17; ++graphic::frame_count)
      shown += texts_of(*asci).front().starts_with("EN:") ? '1' : '0';
    EXPECT_EQ(shown, energy > 4 ? Str(17, '1') : "10000000100000001") << energy;
  }

  player.reset();
  // The ground is neither black nor white, so any pixel of text or outline would show against it.
  Image frame(512, 384, Pal8(100));
  for (Hud* hud : {asci.get(), hex.get(), roman.get()}) {
    EXPECT_THAT(texts_of(*hud), IsEmpty());
    // Updating and drawing must also cope with a player that is gone, and leave the frame as it
    // was.
    hud->update(tick);
    hud->draw(frame);
  }
  EXPECT_TRUE(std::ranges::all_of(frame, [](Pal8 pixel) { return pixel == Pal8(100); }));
}

TEST_F(Hud_test, bar_widths) {
  struct Case {
    Values values;
    real hp_w, en_w, pts_w;
  };
  // Each hash or digit is 7 pixels wide, after a fixed part of 27 for health, 16 for energy and 24
  // for the score. Half health is 27 + 10 * 7 = 97; energy 7 of 100 rounds up to two hashes, 16 +
  // 14 = 30. The score 12345 shows three digits, 24 + 21 = 45, and its negative has the same
  // width, as the minus sign is not counted. Widths stop growing at ten digits, 94, though
  // INT64_MIN shows seventeen.
  const Case cases[]{
      {{100, 100, 100, 100, 0}, 167, 156, 31},
      {{100, 0, 0, 0, 999}, 27, 16, 31},
      {{0, 100, 1, 100, 1000}, 27, 23, 38},
      {{50, 100, 50, 100, 12345}, 97, 86, 45},
      {{-50, 100, 7, 100, -12345}, 27, 30, 45},
      {{100, 100, 100, 100, 99'999'999'999}, 167, 156, 87},
      {{100, 100, 100, 100, 100'000'000'000}, 167, 156, 94},
      {{100, 100, 100, 100, INT64_MIN}, 167, 156, 94},
  };
  Hud_asci hud;
  // Before the first update the boxes have the widths of empty bars and a one-digit score,
  // although the player already has full health and energy.
  EXPECT_EQ(hud.boxes().hp, Rect(0, 367, 27, 17));
  EXPECT_EQ(hud.boxes().en, Rect(186, 367, 16, 17));
  EXPECT_EQ(hud.boxes().pts, Rect(361, 367, 31, 17));
  for (const Case& c : cases) {
    set(c.values);
    hud.update(tick);
    EXPECT_EQ(hud.boxes().hp, Rect(0, 367, c.hp_w, 17)) << c.values.hp << "/" << c.values.hp_max;
    EXPECT_EQ(hud.boxes().en, Rect(186, 367, c.en_w, 17)) << c.values.energy;
    EXPECT_EQ(hud.boxes().pts, Rect(361, 367, c.pts_w, 17)) << c.values.score;
  }
  // The extremes must neither overflow on the way to a count nor leave the range from 0 to 512.
  EXPECT_EQ(hud_bar_count(INT64_MAX, 1), 512);
  EXPECT_EQ(hud_bar_count(INT64_MIN, 1), 0);
}

// The ship's box reaches from 15 left to 16 right of its position and from 2 above to 15 below. A
// ship that comes onto a bar is set on top of it, at 367 - 15 = 352. A ship that a widening bar
// runs into goes to the bar's right end instead.
TEST_F(Hud_test, bars_push_the_ship_on_top_or_to_the_right_of_what_grew_into_it) {
  struct Case {
    Str what;
    Values before, after;
    Vec at, pushed_to;
  };
  // The right ends follow from the widths: full health ends at 167 and puts the ship at 167 + 15 =
  // 182, full energy at 186 + 156 = 342 gives 357, and a ten-digit score at 361 + 94 = 455 gives
  // 470. At y 347 the ship's box ends at 362, above the bars, and nothing moves.
  const Case cases[]{
      {"onto the hp bar", {100, 100, 0, 100, 0}, {100, 100, 0, 100, 0}, {50, 360}, {50, 352}},
      {"hp grown from the left",
       {0, 100, 0, 100, 0},
       {100, 100, 0, 100, 0},
       {100, 375},
       {182, 375}},
      {"onto the energy bar", {0, 100, 100, 100, 0}, {0, 100, 100, 100, 0}, {250, 380}, {250, 352}},
      {"energy grown", {0, 100, 0, 100, 0}, {0, 100, 100, 100, 0}, {300, 370}, {357, 370}},
      {"onto the score", {0, 100, 0, 100, 0}, {0, 100, 0, 100, 0}, {370, 360}, {370, 352}},
      {"score grown",
       {0, 100, 0, 100, 0},
       {0, 100, 0, 100, 100'000'000'000},
       {430, 380},
       {470, 380}},
      {"over the bars", {0, 100, 0, 100, 0}, {0, 100, 0, 100, 0}, {50, 347}, {50, 347}},
      {"in the gap, not deep",
       {0, 100, 100, 100, 0},
       {0, 100, 100, 100, 0},
       {351, 355},
       {351, 352}},
  };
  for (const Case& c : cases) {
    for (const std::uint8_t difficulty : {ryx::difficulty_easy, ryx::difficulty_normal}) {
      ryx::difficulty = difficulty;
      Hud_asci hud;
      set(c.before);
      // The first update, with the ship out of the way, gives the HUD the old widths. The second
      // can then tell a bar that grew from one that was already there.
      place(256, 100);
      hud.update(tick);
      set(c.after);
      place(c.at.x, c.at.y);
      hud.update(tick);
      // On easy the bars do not push at all, so the ship stays where it was put.
      EXPECT_EQ(pos(), difficulty == ryx::difficulty_easy ? c.at : c.pushed_to)
          << c.what << ", difficulty " << int(difficulty);
      // Being pushed costs no health, unlike being crushed.
      EXPECT_EQ(player->hp, c.after.hp) << c.what;
    }
  }
}

// Full energy ends at 342 and the score begins at 361, which leaves a gap of 19 pixels for a ship
// 31 wide, so a ship there touches both boxes. Deep inside it loses all its health instead of
// being lifted out.
TEST_F(Hud_test, a_ship_deep_in_the_gap_is_crushed_unless_the_camera_shakes) {
  struct Case {
    std::uint8_t difficulty;
    double shake;
    Vec at;
    bool crushed;
  };
  // At x 345 the ship's right edge, 345 + 16, just reaches the score box at 361, while at 344 it
  // falls one pixel short and the ship lives. At y 355 it is not deep enough and is lifted, as the
  // push test shows. Any shake spares the ship, as does easy.
  const Case cases[]{
      {ryx::difficulty_normal, 0, {351, 370}, true},
      {ryx::difficulty_hardcore, 0, {345, 366}, true},
      {ryx::difficulty_normal, 0, {351, 355}, false},
      {ryx::difficulty_normal, 0, {344, 370}, false},
      {ryx::difficulty_normal, 0.1, {351, 370}, false},
      {ryx::difficulty_easy, 0, {351, 370}, false},
  };
  for (const Case& c : cases) {
    ryx::difficulty = c.difficulty;
    ryx::camera = std::make_shared<Camera>();
    ryx::camera->shake = c.shake;
    Hud_asci hud;
    set({80, 100, 100, 100, 0});
    hud.update(tick);
    place(c.at.x, c.at.y);
    hud.update(tick);
    EXPECT_EQ(player->hp, c.crushed ? 0 : 80) << c.at.x << ", " << c.at.y << " shake " << c.shake;
  }
  ryx::camera.reset();
  // The last row left the difficulty on easy, where nothing is crushed.
  ryx::difficulty = ryx::difficulty_normal;
  Hud_asci hud;
  player->hp = 80;
  place(256, 100);
  hud.update(tick);
  place(351, 370);
  hud.update(tick);
  EXPECT_EQ(player->hp, 0) << "no camera, no shake";
}

// These boxes lift the ship straight up to y 350 and keep its x; being pushed sideways is not part
// of this HUD.
TEST_F(Hud_test, hex_numbers_put_the_ship_on_top_of_them) {
  for (const std::uint8_t difficulty : {ryx::difficulty_easy, ryx::difficulty_normal}) {
    ryx::difficulty = difficulty;
    // The first three places touch the health, energy and score numbers in turn. At x 150 the ship
    // covers 135 to 166, between the health box ending at 131 and the energy box starting at 190.
    // At y 349 it is already above the line it would be lifted to.
    for (const Vec at : {Vec(60, 360), Vec(200, 379), Vec(500, 380), Vec(150, 360), Vec(60, 349)}) {
      Hud_hex hud;
      // Empty until the first update, unlike the boxes of the ASCI HUD.
      EXPECT_EQ(hud.boxes().hp, Rect());
      place(at.x, at.y);
      hud.update(tick);
      const bool touching = at != Vec(150, 360) && at != Vec(60, 349);
      EXPECT_EQ(pos(), difficulty == ryx::difficulty_normal && touching ? Vec(at.x, 350) : at)
          << at.x << ", " << at.y;
    }
  }
  Hud_hex hud;
  hud.update(tick);
  // Eighteen characters, "0x" and sixteen digits, of 7 pixels each make 126; the width does not
  // depend on the value.
  EXPECT_EQ(hud.boxes().en, Rect(190, 367, 126, 12));
  // The ship is still at (60, 349), where the last round of the loop left it: 60 - 15 = 45 and 349
  // - 2 = 347.
  EXPECT_EQ(hud.boxes().ship, Rect(45, 347, 31, 17));
}

TEST_F(Hud_test, box_outlines_go_into_the_overlay_while_hitboxes_are_shown) {
  Image frame(512, 384, Pal8(100));
  for (const Str name : {"asci", "hex"}) {
    const Unique<Hud> hud = make_hud(name);
    hud->update(tick);
    graphic::hitbox_overlay = std::make_shared<Image>(512, 384, Pal8::black);
    for (const bool shown : {false, true}) {
      graphic::draw_hitboxes = shown;
      hud->draw(frame);
      const auto outlined = std::ranges::count(*graphic::hitbox_overlay, Pal8(Pal8::white));
      EXPECT_EQ(outlined > 0, shown) << name;
      // With the ship at (256, 100) its box begins at (241, 98), so this point lies on the top
      // edge of the ship's own outline and not on that of a bar.
      EXPECT_EQ((*graphic::hitbox_overlay)(250, 98), shown ? Pal8::white : Pal8::black) << name;
    }
    graphic::hitbox_overlay.reset();
    // Hitboxes are still switched on here, but there is no overlay to draw into; drawing has to
    // work all the same.
    hud->draw(frame);
  }
}

// "" for equal images of one size, else the first differing pixel.
Str first_difference(cr<Image> got, cr<Image> want) {
  // Pixels of got are read at the coordinates of want, so both images must have the same size.
  for (int y = 0; y < want.h; ++y)
    for (int x = 0; x < want.w; ++x)
      if (got(x, y) != want(x, y))
        return fmt::format("({}, {}): {} in place of {}", x, y, int(got(x, y)), int(want(x, y)));
  return "";
}

// The outlined text by its definition: a letter pixel shows white, a pixel next to one black, on
// the squares of the checkerboard whose (column + row + frame) is even; on easy the letters too.
struct Hud_text_test : Hud_test {
  // Neither black nor white, so that a pixel left alone can be told from both colours of the text.
  static constexpr Pal8 ground{100};

  // Expects letters to hold the plain text with a margin of one pixel on each side, so that the
  // outline has room. The corner of that margin falls on at, which puts the letters themselves one
  // pixel further in.
  static Image expected(cr<Image> letters, Veci at, Veci size, std::uint32_t frame, bool easy) {
    Image result(size.x, size.y, ground);
    // Anything beyond the edges of the letter image counts as no letter, so the search for
    // neighbours needs no checks of its own.
    const auto letter = [&](int c, int r) {
      return c >= 0 && r >= 0 && c < letters.w && r < letters.h && letters(c, r) != Pal8::black;
    };
    for (int r = 0; r < letters.h; ++r)
      for (int c = 0; c < letters.w; ++c) {
        // Clipping: parts of the text outside the frame are skipped, not moved.
        if (!result.contains(at.x + c, at.y + r))
          continue;
        bool near = false;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx)
            near = near || letter(c + dx, r + dy);
        // Frames 0 and 6 fill the same squares and frame 1 the other half, so an outline pixel is
        // drawn on every second frame.
        const bool square = (c + r + frame) % 2 == 0;
        Pal8& pixel = result(at.x + c, at.y + r);
        // On easy a letter pixel off its square fails here and also in the branch below, which
        // needs the square too, so the ground shows through. On other difficulties letters are
        // solid and only the outline alternates.
        if (letter(c, r) && (square || !easy))
          pixel = Pal8::white;
        else if (near && square)
          pixel = Pal8::black;
      }
    return result;
  }
};

TEST_F(Hud_text_test, exact_images_on_both_frames_and_difficulties_clipped_at_the_edges) {
  const utf32 text = U"HP:#7";
  const Font_base& font = loaded_font(graphic::font);
  Image letters(font.text_width(text) + 2, font.text_height(text) + 2, Pal8::black);
  font.draw(letters, {1, 1}, text, blend_past);
  // Guards against a font that draws nothing, which would make every comparison below hold.
  ASSERT_GT(std::ranges::count(letters, Pal8(Pal8::white)), 20);

  const Veci size(60, 30);
  // In turn: wholly inside, across the upper left corner, across the lower right one, and far off
  // to the left where nothing shows.
  const Vec places[]{{5, 4}, {-3.5, -2}, {30.7, 20.2}, {-100, 5}};
  for (const Vec at : places)
    for (const std::uint32_t frame : {0u, 1u, 6u})
      for (const bool easy : {false, true}) {
        graphic::frame_count = frame;
        ryx::difficulty = easy ? ryx::difficulty_easy : ryx::difficulty_normal;
        Image frame_image(size.x, size.y, ground);
        draw_hud_text(frame_image, text, at);
        // Positions round down and not toward zero: -3.5 becomes -4, where a plain cast would give
        // -3 and shift the text by a pixel.
        const Veci floored(static_cast<int>(std::floor(at.x)), static_cast<int>(std::floor(at.y)));
        EXPECT_EQ(first_difference(frame_image, expected(letters, floored, size, frame, easy)), "")
            << at.x << ", " << at.y << " frame " << frame << " easy " << easy;
      }
}

TEST_F(Hud_text_test, a_hud_draws_its_own_texts) {
  set({50, 100, 30, 100, 12345});
  for (const Str name : {"asci", "hex", "roman i"}) {
    const Unique<Hud> hud = make_hud(name);
    Image drawn(512, 384, ground), by_texts(512, 384, ground);
    hud->draw(drawn);
    // Both images are drawn at the same frame count, so their checkerboards coincide.
    draw_hud_texts(by_texts, hud->texts());
    EXPECT_EQ(rows_of(drawn), rows_of(by_texts)) << name;
    // Shows that the HUD really drew its texts and two untouched images were not compared.
    EXPECT_GT(std::ranges::count(drawn, Pal8(Pal8::white)), 100) << name;
  }
}

} // namespace
