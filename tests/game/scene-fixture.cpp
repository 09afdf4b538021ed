/*
 * Builds the global state that tests of single scenes share and reads scenes back as names, pixels
 * and menu texts. The constructor loads fonts and texts, then points the key hooks at its own
 * mapper before it loads the settings. A test opens a scene, moves it on by ticks and looks at the
 * stack, a frame or the menu.
 */
#include "scene-fixture.hpp"

#include "engine/graphic/canvas.hpp"
#include "engine/graphic/font/font-list.hpp"
#include "engine/input/keys-info.hpp"
#include "engine/input/rebinding.hpp"
#include "engine/locale.hpp"
#include "engine/window/hooks.hpp"
#include "game/menu/item/menu-item.hpp"
#include "game/util/config.hpp"
#include "support/log-capture.hpp"
#include "util/unicode.hpp"

Scene_test::Scene_test() {
  dir.open_built_assets();
  load_fonts();
  load_locale("locales/EN (R.Y.X team).json");
  graphic::canvas = std::make_unique<Image>(512, 384, Pal8(100));
  ryx::default_key_bindings(mapper);
  ryx::keys_info = mapper.list();
  ryx::rebind_key = [](ryx::keycode key) {
    ryx::rebind_keycode = key;
    ryx::rebind_pending = true;
  };
  ryx::reset_keymap = [this] {
    ryx::default_key_bindings(mapper);
    ryx::keys_info = mapper.list();
  };
  ryx::soft_exit = [this] { ++exits; };
  // As in the game, whose window loads the settings again once the key mapper is there.
  ryx::bind_key = [this](ryx::keycode key, int scancode) {
    mapper.bind(key, scancode);
    ryx::keys_info = mapper.list();
  };
  load_config();
}

void Scene_test::open(cr<Shared<Scene>> scene) {
  // The scene below keeps the stack from running empty when the tested one leaves, which would
  // call soft_exit. Both additions wait for the tick that idle runs.
  ryx::scene_mgr.add(std::make_shared<Still_scene>());
  ryx::scene_mgr.add(scene);
  idle(1);
}

Strs Scene_test::stack() {
  Strs names;
  for (cr<Shared<Scene>> scene : ryx::scene_mgr.scenes())
    names.push_back(scene->name());
  return names;
}

Image Scene_test::frame_of(Scene& scene) {
  Image frame(512, 384, Pal8(77));
  scene.draw(frame);
  return frame;
}

std::vector<utf32> Scene_test::texts_of(cr<Menu> menu) {
  std::vector<utf32> texts;
  for (cr<Shared<Menu_item>> item : menu.items())
    texts.push_back(item->to_text());
  return texts;
}

utf32 Scene_test::current_text(cr<Menu> menu) {
  return menu.items()[menu.cur_item_id()]->to_text();
}

void Scene_test::go_to(cr<Menu> menu, cr<utf32> text) {
  // The text is compared before each press, so an item already under the cursor costs no key. FAIL
  // returns from this function only; the calling test goes on.
  for (std::size_t i = 0; i < menu.items().size(); ++i) {
    if (current_text(menu).starts_with(text))
      return;
    press(ryx::keycode::down);
  }
  FAIL() << "no item " << utf32_to_8(text);
}

void Scene_test::expect_every_text_found(cr<std::function<void()>> show) {
  for (const Str locale : {"locales/RU (Tolvik).json", "locales/EN (R.Y.X team).json"}) {
    load_locale(locale);
    const Log_capture log;
    show();
    // Lets the second translation start from an empty stack.
    ryx::scene_mgr.clear();
    EXPECT_EQ(log.count("not finded string"), 0) << locale << log.text();
  }
}
