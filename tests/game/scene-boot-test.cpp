/*
 * Checks the boot scene both driven by keys through the global scene manager and built and drawn
 * directly. The first test records palette reloads, looks at pixels of a frame and leaves by
 * Escape. The second sets ryx::menu_bgp to a known name, to nothing and to an unknown name and
 * builds a scene for each, since the constructor settles the background.
 */
#include "game/scene/scene-boot.hpp"

#include <nlohmann/json.hpp>

#include "engine/graphic/font/font-list.hpp"
#include "engine/input/key-states.hpp"
#include "engine/locale.hpp"
#include "engine/window/hooks.hpp"
#include "game/bgp/bgp-registry.hpp"
#include "game/util/game-settings.hpp"
#include "game/util/scene-mgr.hpp"
#include "support/checks.hpp"
#include "support/game-dir.hpp"
#include "support/log-capture.hpp"

namespace {

void press(ryx::keycode key) {
  // Previous is cleared along with current, so the key counts as newly down at the next update.
  for (Key_state& state : ryx::key_states)
    state = {};
  ryx::key_state(key).current = true;
}

TEST(Scene_boot, steps_the_palette_and_leaves_on_escape) {
  Game_dir dir;
  dir.open_built_assets();
  Strs reloads;
  ryx::init_palette_from_archive = [&](cr<Str> name) { reloads.push_back(name); };
  load_fonts();
  load_locales_to_store(json::parse(R"({"boot": {"hint": "h", "keys": "k"}})"));

  const auto scene = std::make_shared<Scene_boot>();
  ryx::scene_mgr.add(scene);
  ryx::scene_mgr.update(0.01);
  press(ryx::keycode::right);
  ryx::scene_mgr.update(0.01);
  press(ryx::keycode::left);
  ryx::scene_mgr.update(0.01);
  ASSERT_EQ(reloads.size(), 2u);
  EXPECT_THAT(reloads[0], StartsWith("graphic/images/palettes/"));
  EXPECT_NE(reloads[0], reloads[1]);

  Image frame(512, 384, Pal8(7));
  scene->draw(frame);
  EXPECT_EQ(frame(0, 384 - 40), Pal8(0)); // the palette strip runs from 0
  EXPECT_EQ(frame(511, 384 - 40), Pal8(255));
  EXPECT_GT(std::count(frame.begin(), frame.end(), Pal8(Pal8::white)), 100); // the letters

  bool exited = false;
  ryx::soft_exit = [&] { exited = true; };
  press(ryx::keycode::escape);
  // The scene asks to leave in the first update and is removed in the second, which finds no scene
  // left and calls soft_exit.
  ryx::scene_mgr.update(0.01);
  ryx::scene_mgr.update(0.01);
  EXPECT_TRUE(exited);
  // Both hooks capture locals by reference and must not outlive them.
  ryx::soft_exit = {};
  ryx::init_palette_from_archive = {};
}

// The boot screen stands in for the main menu: its background is the pattern of menu_bgp.
TEST(Scene_boot, draws_the_menu_background_first) {
  Game_dir dir;
  dir.open_built_assets();
  ryx::menu_bgp = "Simple_color";
  Image frame(512, 384, Pal8(7));
  {
    const auto scene = std::make_shared<Scene_boot>();
    scene->update(0.01);
    scene->draw(frame);
  }
  EXPECT_LE(frame(0, 0), Pal8::grey_end); // no fonts: the background and the strip only
  // 512 * 360 = 184320 pixels lie outside the 24 rows of the strip. Inside it 256 colours share
  // 512 columns, so the background colour fills 2 pixels in a row, 48 more.
  EXPECT_EQ(std::ranges::count(frame, frame(0, 0)), 512 * (384 - 24) + 2 * 24); // and in the strip

  ryx::menu_bgp.clear();
  Scene_boot random_one;
  EXPECT_THAT(bgp::get_list(), testing::Contains(ryx::menu_bgp));

  ryx::menu_bgp = "no such pattern";
  const Log_capture log;
  Scene_boot fallback;
  EXPECT_EQ(log.count("не удалось найти фон с именем \"no such pattern\", будет выбран случайный фон"),
            1);
  fallback.draw(frame);
}

} // namespace
