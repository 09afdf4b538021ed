/*
 * Saves screenshots into a scratch game directory and checks their name, pixels, folder and log
 * messages. The fixture fixes the time zone, the clock and the canvas, which leaves the random
 * number as the only varying part of a file name; tests that need the name seed the generator.
 * Failure cases are observed through the log, since saving reports errors there instead of
 * throwing.
 */
#include "port/host/screenshot.hpp"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/config-document.hpp"
#include "engine/graphic/canvas.hpp"
#include "engine/graphic/image/bitmap.hpp"
#include "engine/graphic/image/palette.hpp"
#include "engine/paths.hpp"
#include "port/os/calendar.hpp"
#include "support/checks.hpp"
#include "support/game-dir.hpp"
#include "support/log-capture.hpp"
#include "util/file/file-reader.hpp"
#include "util/math/random.hpp"

namespace {

constexpr std::time_t taken_at = 1'797'695'074; // 19 December 2026, 15:44:34 UTC

class Screenshot_test : public testing::Test {
protected:
  Game_dir dir;

  // The calendar reads the fixed clock, and tzset makes the new TZ value take effect. The canvas
  // has 65 pixels with 65 different indices, because 19 is odd: pixel 14 gets 266 % 256 = 10.
  Screenshot_test() {
    setenv("TZ", "UTC", 1);
    tzset();
    os::set_calendar_clock([] { return taken_at; });
    graphic::canvas = std::make_unique<Image>(13, 5);
    for (int i = 0; i < graphic::canvas->size; ++i)
      (*graphic::canvas)[i] = i * 19 % 256;
  }

  // The iteration order is unspecified, and a folder that does not exist makes the iterator throw.
  Strs screenshots(cr<Str> folder = "build/screenshots") const {
    Strs names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path(folder)))
      names.push_back(entry.path().filename());
    return names;
  }
};

TEST_F(Screenshot_test, is_named_by_the_time_and_a_random_number) {
  set_rnd_seed(5);
  // Drawing the number advances the generator, so the same seed is set again before the real call.
  // The remainder ranges from 0 to 100000 inclusive.
  const Str expected = "19-12-2026 15-44-34-" + std::to_string(rndu_fast() % 100'001) + ".png";
  set_rnd_seed(5);
  EXPECT_EQ(screenshot_file_name(), expected);
  EXPECT_THAT(expected, testing::MatchesRegex(R"(19-12-2026 15-44-34-[0-9]+\.png)"));
}

TEST_F(Screenshot_test, decodes_to_the_canvas_through_the_palette) {
  Palette palette;
  // Three different channel formulas reveal swapped channels: entry 10 is {10, 5, 245}.
  for (int i = 0; i < palette_size; ++i)
    palette.push_back({static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i / 2),
                       static_cast<std::uint8_t>(255 - i)});
  set_loaded_palette(palette);
  set_rnd_seed(7);
  // Learns the coming name by drawing it once, then reseeds so that save_screenshot draws the same
  // number. This holds only while saving takes no other random number before the name.
  const Str name = screenshot_file_name();
  set_rnd_seed(7);
  const Log_capture log;

  save_screenshot();

  EXPECT_THAT(screenshots(), ElementsAre(name));
  // The launch directory, the screenshot path (which ends with a slash), one more slash, the name.
  EXPECT_EQ(log.count("сохранение картинки \"" + launch_dir + "./../screenshots//" + name + '"'),
            1);
  const Bytes png = mem_from_file(dir.path("build/screenshots/") + name);
  EXPECT_EQ(read_bitmap_header(png).channels, Bitmap::rgb);
  const auto picture = decode_bitmap(png, Bitmap::rgb);
  // Ends the test before an empty result is dereferenced; the size checks below likewise keep the
  // pixel loop inside the picture.
  ASSERT_TRUE(picture);
  ASSERT_EQ(picture->w, 13);
  ASSERT_EQ(picture->h, 5);
  for (int i = 0; i < graphic::canvas->size; ++i) {
    const std::uint8_t* rgb = picture->pixel(i);
    EXPECT_EQ((Rgb24{rgb[0], rgb[1], rgb[2]}), palette[(*graphic::canvas)[i]]) << i;
  }
}

TEST_F(Screenshot_test, goes_to_the_folder_that_the_configuration_names) {
  // The path is taken from the launch directory, build/bin, so this one leads to build/shots.
  ryx::config = json::parse(R"({"path": {"screenshots": "./../shots"}})");
  save_screenshot();
  EXPECT_EQ(screenshots("build/shots").size(), 1u);
}

TEST_F(Screenshot_test, a_file_that_cannot_be_written_is_logged_and_the_game_goes_on) {
  const std::pair<Str, std::function<void()>> cases[]{
      {"a file in the folder's place",
       [&] { dir.write("build/screenshots", "a file where the folder should be"); }},
      {"a path node that is not an object", [] { ryx::config = json::parse(R"({"path": 5})"); }},
  };
  for (const auto& [what, arrange] : cases) {
    arrange();
    // The capture starts after the arrangement and anew for each case, so the count of one error
    // covers a single save.
    const Log_capture log;
    EXPECT_NO_THROW(save_screenshot()) << what;
    EXPECT_EQ(log.count("Error   | "), 1) << what;
    EXPECT_THAT(log.text(), HasSubstr("не удалось сохранить скриншот: ")) << what;
  }
}

TEST_F(Screenshot_test, goes_into_no_folder_of_the_game) {
  // This path leads from build/bin to build/configs. The refusal must appear in the log with its
  // reason, and no picture may be left there.
  ryx::config = json::parse(R"({"path": {"screenshots": "./../configs"}})");
  const Log_capture log;
  save_screenshot();
  EXPECT_TRUE(has_in_order(log.text(), {"не удалось сохранить скриншот: ",
                                        "it lies in the game's configuration folder"}));
  EXPECT_THAT(screenshots("build/configs"), Not(Contains(EndsWith(".png"))));
}

TEST_F(Screenshot_test, needs_a_canvas) {
  graphic::canvas.reset();
  const Log_capture log;
  save_screenshot();
  EXPECT_THAT(log.text(), HasSubstr("не удалось сохранить скриншот, так как graphic::canvas ещё "
                                    "не инициализирован"));
  // The canvas is checked before the folder is created, so a refused save leaves nothing on disk.
  EXPECT_FALSE(std::filesystem::exists(dir.path("build/screenshots")));
}

} // namespace
