#include "game/scene/scene-boot.hpp"

#include <nlohmann/json.hpp>

#include "engine/graphic/font/font-list.hpp"
#include "engine/input/key-states.hpp"
#include "engine/locale.hpp"
#include "engine/window/hooks.hpp"
#include "game/util/scene-mgr.hpp"
#include "support/checks.hpp"
#include "support/game-dir.hpp"

namespace {

void press(ryx::keycode key) {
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
  ryx::scene_mgr.update(0.01);
  ryx::scene_mgr.update(0.01);
  EXPECT_TRUE(exited);
  ryx::soft_exit = {};
  ryx::init_palette_from_archive = {};
}

} // namespace
