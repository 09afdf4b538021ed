/*
 * Tests the list of test pictures, the menu item that chooses among them and the drawing of the
 * chosen one. Each test writes small PNG files into a scratch installation, and
 * graphic::test_image_path ties the parts together: the item sets it and draw_test_image reads it.
 * Pictures are added after the fixture has loaded the resources, so the list has to find files
 * that appear later.
 */
#include "game/util/test-image.hpp"

#include <nlohmann/json.hpp>

#include "devkit/tool.hpp"
#include "engine/graphic/image/image-io.hpp"
#include "engine/graphic/sprite/sprite-store.hpp"
#include "engine/locale.hpp"
#include "game/util/game-settings.hpp"
#include "support/checks.hpp"
#include "support/game-dir.hpp"
#include "support/pictures.hpp"

namespace {

// Resources on the disk of a scratch installation, with the sprite store reading them.
struct Test_image_test : testing::Test {
  Game_dir dir;
  Test_image_test() {
    load_resources();
    load_locales_to_store(
        json::parse(R"({"graphic_menu": {"test_image_list": {"title": "Test image"}},
                        "common": {"empty": "none"}})"));
  }

  // The name is relative to the resources folder and has the same form as the paths in the list
  // and in graphic::test_image_path.
  void add_picture(cr<Str> name, cr<Image> picture) const {
    write_png(dir.path("resources/" + name), to_bitmap(picture));
  }
  void add_picture(cr<Str> name) const { add_picture(name, Image(4, 3, 60)); }
};

TEST_F(Test_image_test, lists_the_pictures_below_the_folder_by_path) {
  add_picture("graphic/images/misc/test images/cube.png");
  add_picture("graphic/images/misc/test images/b/zebra.png");
  add_picture("graphic/images/misc/test images/a/zebra.png");
  add_picture("mods/graphic/images/misc/test images/moon.png");
  // Lies beside the folder and not in it, so it must not be listed.
  add_picture("graphic/images/misc/red glass ball.png");
  Strs paths, stems;
  for (cr<Test_image_entry> entry : get_test_image_list()) {
    paths.push_back(entry.path);
    stems.push_back(entry.stem);
  }
  // The order follows the whole path, not the stem: "a/zebra.png" comes before "cube.png", and the
  // mods come last because "m" follows "g".
  EXPECT_THAT(paths, ElementsAre("graphic/images/misc/test images/a/zebra.png",
                                 "graphic/images/misc/test images/b/zebra.png",
                                 "graphic/images/misc/test images/cube.png",
                                 "mods/graphic/images/misc/test images/moon.png"));
  // Stems may repeat, so only the path tells the two zebras apart.
  EXPECT_THAT(stems, ElementsAre("zebra", "zebra", "cube", "moon"));
}

TEST_F(Test_image_test, the_item_starts_on_the_current_picture_and_chooses_others) {
  add_picture("graphic/images/misc/test images/cube.png");
  add_picture("graphic/images/misc/test images/ramps.png");
  const Shared<Menu_item> item = make_test_image_list_item();
  item->update(0);
  EXPECT_EQ(item->to_text(), U"Test image : cube");
  item->plus();
  EXPECT_EQ(graphic::test_image_path, "graphic/images/misc/test images/ramps.png");
  EXPECT_EQ(item->to_text(), U"Test image : ramps");

  graphic::test_image_path = "graphic/images/misc/test images/gone.png";
  const Shared<Menu_item> stale = make_test_image_list_item();
  stale->update(0);
  EXPECT_EQ(stale->to_text(), U"Test image : cube"); // the first entry, the path left alone
  EXPECT_EQ(graphic::test_image_path, "graphic/images/misc/test images/gone.png");
}

TEST_F(Test_image_test, without_pictures_the_item_has_no_entries) {
  const Shared<Menu_item> item = make_test_image_list_item();
  item->update(0);
  item->plus();
  EXPECT_EQ(item->to_text(), U"Test image : none");
  // With nothing to choose, plus leaves the path at its default.
  EXPECT_EQ(graphic::test_image_path, graphic::default_test_image_path);
}

TEST_F(Test_image_test, covers_the_frame_from_its_corner_whatever_its_size) {
  const Image small = image_of({{10, 20}, {30, 40}});
  add_picture("graphic/images/misc/test images/small.png", small);
  Image large(5, 4);
  // With 5 pixels to a row, pixel (x, y) holds 100 + 5 * y + x, so the rows start at 100, 105 and
  // 110.
  for (int i = 0; i < large.size; ++i)
    large[i] = 100 + i;
  add_picture("graphic/images/misc/test images/large.png", large);

  Image frame(3, 3, 7);
  graphic::test_image_path = "graphic/images/misc/test images/small.png";
  draw_test_image(frame);
  // The picture is neither stretched nor centred: 2 x 2 pixels land in the corner and the rest
  // keeps the fill of 7.
  EXPECT_EQ(rows_of(frame), (Rows{{10, 20, 7}, {30, 40, 7}, {7, 7, 7}}));

  graphic::test_image_path = "graphic/images/misc/test images/large.png";
  draw_test_image(frame);
  // A picture larger than the frame is cut at the right and the bottom: 3 of 5 columns and 3 of 4
  // rows remain.
  EXPECT_EQ(rows_of(frame), (Rows{{100, 101, 102}, {105, 106, 107}, {110, 111, 112}}));

  graphic::test_image_path = "graphic/images/misc/test images/missing.png";
  draw_test_image(frame);
  // The missing picture draws nothing here, so the corner still holds the 100 of the large one.
  EXPECT_EQ(frame(0, 0), Pal8(100));
}

} // namespace
