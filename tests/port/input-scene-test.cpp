// The key binding scene with the window's own key mapper: real key events re-bind the keys.
#include <GLFW/glfw3.h>

#include "engine/graphic/font/font-list.hpp"
#include "engine/input/key-states.hpp"
#include "engine/input/keys-info.hpp"
#include "engine/input/rebinding.hpp"
#include "engine/locale.hpp"
#include "engine/resources.hpp"
#include "engine/timing.hpp"
#include "engine/window/hooks.hpp"
#include "game/menu/menu.hpp"
#include "game/scene/scene-input.hpp"
#include "game/util/scene-mgr.hpp"
#include "port/glfw3/port-glfw-callback.hpp"
#include "port/test-host.hpp"

namespace {

using ryx::keycode;

// X11 key codes of the keys used here.
constexpr int x11_escape = 9, x11_enter = 36, x11_q = 24, x11_down = 116;

// Lies under the key binding scene, so that closing the latter shows as a scene count going from 2
// to 1.
struct Below : Scene {
  void update(Delta_time) override {}
  void draw(Image&) override {}
  Str name() const override { return "below"; }
};

class Input_scene_test : public Host_test {
protected:
  Shared<Scene_input> scene;

  Input_scene_test() {
    open(64, 48);
    init_archive();
    load_fonts();
    load_locale("locales/EN (R.Y.X team).json");
    ryx::soft_exit = [] {};
    scene = std::make_shared<Scene_input>();
    ryx::scene_mgr.add(std::make_shared<Below>());
    ryx::scene_mgr.add(scene);
    step();
  }

  // Down, one update step, up, another step: as a player taps a key.
  void tap(int glfw_key, int x11_code) const {
    // The scene gets a step between press and release; without it the key would be up again before
    // any update saw it down.
    event(glfw_key, x11_code, GLFW_PRESS);
    step();
    event(glfw_key, x11_code, GLFW_RELEASE);
    step();
  }
  void event(int glfw_key, int x11_code, int action) const {
    key_callback(host->window(), glfw_key, x11_code, action, 0);
    host->poll_events();
  }
  // Copying current to previous after the update is what makes a press new for one step only.
  // Without it a held key would look freshly pressed in every step.
  static void step() {
    ryx::scene_mgr.update(ryx::target_tick_time);
    for (Key_state& state : ryx::key_states)
      state.previous = state.current;
  }
  // The id must belong to an item that can be reached by moving down, or the loop does not end.
  void go_to_item(std::size_t id) const {
    while (scene->menu().cur_item_id() != id)
      tap(GLFW_KEY_DOWN, x11_down);
  }
  static std::size_t scenes() { return ryx::scene_mgr.scenes().size(); }
};

// Used both as menu item ids and as indexes into items().
constexpr std::size_t enable_item = 6, escape_item = 7;

TEST_F(Input_scene_test, binding_escape_again_takes_the_press_and_keeps_the_scene_open) {
  go_to_item(escape_item);
  tap(GLFW_KEY_ENTER, x11_enter);
  ASSERT_TRUE(ryx::rebind_pending);

  // This press goes to the pending binding and never marks escape as down, so the next step has no
  // reason to close the scene.
  event(GLFW_KEY_ESCAPE, x11_escape, GLFW_PRESS);
  EXPECT_FALSE(ryx::rebind_pending);
  EXPECT_FALSE(ryx::key_state(keycode::escape).current);
  step();
  event(GLFW_KEY_ESCAPE, x11_escape, GLFW_RELEASE);
  step();
  EXPECT_EQ(scenes(), 2u);
  EXPECT_EQ(get_scancode(keycode::escape), 1);
  EXPECT_EQ(scene->menu().items()[escape_item]->to_text(), U"Back -- ESC");

  // With no binding pending the same key is ordinary again and closes the scene, leaving only
  // Below.
  tap(GLFW_KEY_ESCAPE, x11_escape);
  EXPECT_EQ(scenes(), 1u);
}

TEST_F(Input_scene_test, a_new_enable_key_enables_items_of_this_menu_and_the_old_one_not) {
  go_to_item(enable_item);
  tap(GLFW_KEY_ENTER, x11_enter);
  tap(GLFW_KEY_Q, x11_q);
  EXPECT_EQ(scene->menu().items()[enable_item]->to_text(), U"Select -- Q");

  go_to_item(escape_item);
  // Enter no longer selects, so nothing becomes pending; the Q tap below does what Enter did
  // before.
  tap(GLFW_KEY_ENTER, x11_enter);
  EXPECT_FALSE(ryx::rebind_pending);
  tap(GLFW_KEY_Q, x11_q);
  EXPECT_TRUE(ryx::rebind_pending);
  EXPECT_EQ(ryx::rebind_keycode, keycode::escape);
}

} // namespace
