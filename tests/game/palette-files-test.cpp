/*
 * Checks how the palette images on disk become a sorted list, a menu entry and a random pick. The
 * tests write small PNG files into a temporary game directory before they ask for the list, the
 * entry or the pick. The fixture puts its own function in the init_palette_from_archive hook, so
 * the names of the applied palettes collect in reloads in the order of the calls. The other shared
 * state is graphic::palette_file: the menu entry takes its start from it, and both a selection and
 * a random pick write it.
 */
#include "game/util/palette-files.hpp"

#include <nlohmann/json.hpp>

#include "engine/graphic/image/bitmap.hpp"
#include "engine/graphic/image/palette.hpp"
#include "engine/locale.hpp"
#include "engine/window/hooks.hpp"
#include "support/bad-inputs.hpp"
#include "support/checks.hpp"
#include "support/game-dir.hpp"
#include "support/log-capture.hpp"
#include "util/math/random.hpp"

namespace {

struct Palette_files_test : testing::Test {
  Game_dir dir;
  Strs reloads;

  Palette_files_test() {
    // The function holds a pointer to this fixture. Each new fixture sets the hook again, so the
    // names land in the list of the running test.
    ryx::init_palette_from_archive = [this](cr<Str> name) { reloads.push_back(name); };
    // One string is enough: it is the label that the entry shows before the palette name.
    load_locales_to_store(json::parse(R"({"palette_select": {"cur_file": "Palette"}})"));
  }

  // A palette image of one colour, `width` pixels wide.
  void write_palette(cr<Str> name, Rgb24 color, int width = 256) const {
    // Two rows, so the default width gives 256 * 2 = 512 pixels, which the loop fills by one
    // running index.
    Bitmap bitmap(width, 2, Bitmap::rgb);
    for (int i = 0; i < width * 2; ++i) {
      std::uint8_t* pixel = bitmap.pixel(i);
      pixel[0] = color.r;
      pixel[1] = color.g;
      pixel[2] = color.b;
    }
    const Bytes png = encode_png(bitmap);
    dir.write("resources/" + name, Str(png.begin(), png.end()));
  }

  // Red, yellow, green and blue, each in a place the listing must find.
  void write_four() const {
    // Written in neither colour nor name order, and spread over the palette folder, a subfolder
    // and the mods tree. The text file lies outside the palette folder and must not be listed.
    write_palette("graphic/images/palettes/blue.png", {0, 0, 255});
    write_palette("graphic/images/palettes/x/green.png", {0, 255, 0});
    write_palette("mods/graphic/images/palettes/yellow.png", {255, 255, 0});
    write_palette("graphic/images/palettes/red.png", {255, 0, 0});
    dir.write("resources/graphic/images/not a palette.txt", "text");
  }
};

// The order goes by hue: red 0, yellow 60, green 120, blue 240 degrees. Sorting by file name would
// put blue first. The display name is the file name without folders and extension.
TEST_F(Palette_files_test, lists_every_palette_file_in_colour_order) {
  write_four();
  std::vector<std::pair<Str, Str>> listed;
  for (cr<Palette_file> file : palette_file_list())
    listed.emplace_back(file.name, file.display_name);
  EXPECT_THAT(listed,
              ElementsAre(std::pair<Str, Str>{"graphic/images/palettes/red.png", "red"},
                          std::pair<Str, Str>{"mods/graphic/images/palettes/yellow.png", "yellow"},
                          std::pair<Str, Str>{"graphic/images/palettes/x/green.png", "green"},
                          std::pair<Str, Str>{"graphic/images/palettes/blue.png", "blue"}));
}

// The game goes on with the palettes it can use; the window shows the standard palette in place
// of one that it cannot.
TEST_F(Palette_files_test, a_palette_that_cannot_be_used_is_left_out_with_a_warning) {
  write_four();
  // One pixel short of the 256 that the usable palettes here have.
  write_palette("graphic/images/palettes/narrow.png", {9, 9, 9}, 255);
  const Bytes tiny = bad_input("image/palette-1x1.png");
  dir.write("resources/graphic/images/palettes/default.png", Str(tiny.begin(), tiny.end()));
  const Log_capture log;
  // Only the four good files remain. Each refused file is named in a warning, and the menu entry
  // can still be built.
  EXPECT_EQ(palette_file_list().size(), 4u);
  for (const Str name : {"narrow.png", "default.png"})
    EXPECT_TRUE(has_in_order(log.text(), {"Warning | ", "palette file \"graphic/images/palettes/" +
                                                            name + "\" is left out: "}))
        << name;
  EXPECT_NE(palette_list_item(), nullptr);
}

TEST_F(Palette_files_test, the_menu_entry_starts_at_the_current_palette_and_selects_others) {
  write_four();
  // An empty current name and the name of a file that is gone both start the entry at the first
  // palette, red.
  for (const auto& [current, start] :
       std::vector<std::pair<Str, Str>>{{"", "red"},
                                        {"graphic/images/palettes/gone.png", "red"},
                                        {"graphic/images/palettes/x/green.png", "green"}}) {
    graphic::palette_file = current;
    const auto item = palette_list_item();
    item->update(0);
    EXPECT_EQ(item->to_text(), U"Palette : " + utf32(start.begin(), start.end())) << current;
  }
  // Building an entry and showing its start must not apply a palette.
  EXPECT_THAT(reloads, IsEmpty());

  // The loop left green as the current palette, so this entry starts there. One plus goes to blue,
  // and two minuses go back through green to yellow, with a reload at every step.
  const auto item = palette_list_item();
  item->update(0);
  item->plus();
  EXPECT_EQ(item->to_text(), U"Palette : blue");
  EXPECT_EQ(graphic::palette_file, "graphic/images/palettes/blue.png");
  item->minus();
  item->minus();
  EXPECT_THAT(reloads,
              ElementsAre("graphic/images/palettes/blue.png", "graphic/images/palettes/x/green.png",
                          "mods/graphic/images/palettes/yellow.png"));
}

TEST_F(Palette_files_test, randomize_picks_one_of_the_files) {
  write_four();
  for (int i = 0; i < 10; ++i)
    randomize_palette();
  // Ten calls give ten reloads, so a pick is applied even when it repeats the one before. Which
  // file comes up is random, so only the folder is checked.
  ASSERT_EQ(reloads.size(), 10u);
  for (cr<Str> name : reloads)
    EXPECT_THAT(name, HasSubstr("graphic/images/palettes/"));
  EXPECT_EQ(graphic::palette_file, reloads.back());
}

TEST_F(Palette_files_test, randomize_takes_a_single_file_without_drawing_a_number) {
  write_palette("graphic/images/palettes/only.png", {1, 2, 3});
  // Seeding twice with the same number makes the expected value the first one of the sequence. If
  // the pick drew a number, the next raw value would be the second one instead.
  set_rnd_seed(11);
  const auto expected_next = rndu_raw();
  set_rnd_seed(11);
  randomize_palette();
  EXPECT_EQ(rndu_raw(), expected_next);
  EXPECT_THAT(reloads, ElementsAre("graphic/images/palettes/only.png"));
}

TEST_F(Palette_files_test, without_palette_files_the_palette_stays) {
  // The palette folder exists but holds no file. The current palette must then stay as it is, with
  // a message in the log.
  std::filesystem::create_directories(dir.path("resources/graphic/images/palettes/empty"));
  graphic::palette_file = "graphic/images/palettes/kept.png";
  const Log_capture log;
  randomize_palette();
  EXPECT_EQ(graphic::palette_file, "graphic/images/palettes/kept.png");
  EXPECT_THAT(reloads, IsEmpty());
  EXPECT_THAT(log.text(), HasSubstr("randomize_palette: нет файлов палитр"));

  // An entry without any palettes must still take update() and plus(), and must not call the
  // reload hook.
  const auto item = palette_list_item();
  item->update(0);
  item->plus();
  EXPECT_THAT(reloads, IsEmpty());
}

} // namespace
