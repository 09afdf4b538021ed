/*
 * Feeds key, character and mouse events straight into the window's callbacks and checks the key
 * states, bindings, text input and hooks that result. key() follows each callback with
 * poll_events(), which raises any error the callback had to keep back. Key states change at once,
 * while fullscreen and screenshot requests wait for step(), which runs the host's update and then
 * ages the key states. The hooks are replaced by counters, so no real mode switch or screenshot
 * takes place.
 */
#include <GLFW/glfw3.h>

#include "engine/input/key-states.hpp"
#include "engine/input/keys-info.hpp"
#include "engine/input/rebinding.hpp"
#include "engine/input/text-input.hpp"
#include "engine/task/task-mgr.hpp"
#include "engine/timing.hpp"
#include "engine/window/hooks.hpp"
#include "port/glfw3/port-glfw-callback.hpp"
#include "port/test-host.hpp"
#include "support/log-capture.hpp"

namespace {

using ryx::keycode;

// X11 key codes of the keys used here.
constexpr int x11_s = 39, x11_x = 53, x11_q = 24, x11_c = 54, x11_v = 55, x11_enter = 36,
              x11_print = 107, x11_up = 111;

bool current(keycode key) { return ryx::key_state(key).current; }

class Keyboard_test : public Host_test {
protected:
  std::vector<bool> fullscreen_calls;
  int screenshots = 0;

  Keyboard_test() {
    open(32, 24);
    ryx::set_fullscreen = [this](bool on) { fullscreen_calls.push_back(on); };
    ryx::make_screenshot = [this] { ++screenshots; };
  }

  void key(int glfw_key, int x11_code, int action, int mods = 0) const {
    key_callback(host->window(), glfw_key, x11_code, action, mods);
    host->poll_events();
  }

  // One update step as the run loop makes it.
  void step() const {
    // The update must see the old previous values, so they are overwritten only afterwards.
    host->update(ryx::target_tick_time);
    for (auto& state : ryx::key_states)
      state.previous = state.current;
  }
};

TEST_F(Keyboard_test, a_held_key_stays_down_until_released) {
  key(GLFW_KEY_S, x11_s, GLFW_PRESS);
  EXPECT_TRUE(current(keycode::shoot));
  EXPECT_TRUE(ryx::any_key_event);
  key(GLFW_KEY_S, x11_s, GLFW_REPEAT);
  EXPECT_TRUE(current(keycode::shoot));
  key(GLFW_KEY_S, x11_s, GLFW_RELEASE);
  EXPECT_FALSE(current(keycode::shoot));
  key(GLFW_KEY_UP, x11_up, GLFW_PRESS);
  EXPECT_TRUE(current(keycode::up));
}

TEST_F(Keyboard_test, keys_bound_to_one_scancode_change_together) {
  // 31 is the scancode of the S key, which already shoots, so one event now drives both keycodes.
  ryx::bind_key(keycode::bomb, 31);
  key(GLFW_KEY_S, x11_s, GLFW_PRESS);
  EXPECT_TRUE(current(keycode::shoot));
  EXPECT_TRUE(current(keycode::bomb));
  key(GLFW_KEY_X, x11_x, GLFW_PRESS); // no longer bound
  EXPECT_FALSE(current(keycode::mode));
}

TEST_F(Keyboard_test, a_pending_rebinding_takes_the_next_press_and_nothing_else) {
  ryx::rebind_key(keycode::bomb);
  key(GLFW_KEY_S, x11_s, GLFW_RELEASE); // releases are ordinary
  EXPECT_TRUE(ryx::rebind_pending);
  // Outside a rebinding Print Screen leads to a screenshot. An unchanged task count shows that the
  // binding took the press and queued nothing.
  const std::size_t tasks = ryx::task_mgr.size();
  key(GLFW_KEY_PRINT_SCREEN, x11_print, GLFW_PRESS);
  EXPECT_FALSE(ryx::rebind_pending);
  EXPECT_EQ(ryx::task_mgr.size(), tasks);
  EXPECT_FALSE(current(keycode::bomb));
  EXPECT_EQ(get_scancode(keycode::bomb), 311);
  EXPECT_EQ(find_key_info(keycode::bomb)->name, U"311");

  ryx::rebind_key(keycode::bomb);
  key(GLFW_KEY_Q, x11_q, GLFW_PRESS);
  EXPECT_EQ(find_key_info(keycode::bomb)->name, U"Q");
  // The first press was used up by the binding, so it takes a second one to set the key down.
  key(GLFW_KEY_Q, x11_q, GLFW_PRESS);
  EXPECT_TRUE(current(keycode::bomb));
}

TEST_F(Keyboard_test, keys_are_named_by_the_table_then_by_the_layout_then_by_number) {
  const std::pair<int, utf32> cases[]{{30, U"A"},      {328, U"↑"},   {87, U"F11"},
                                      {86, U"< (86)"}, {300, U"300"}, {9999, U"9999"}};
  for (const auto& [scancode, name] : cases) {
    ryx::bind_key(keycode::mode, scancode);
    EXPECT_EQ(find_key_info(keycode::mode)->name, name) << scancode;
  }
  // Drops the last binding, 9999, and brings back the default scancode 30.
  ryx::reset_keymap();
  EXPECT_EQ(get_scancode(keycode::mode), 30);
}

TEST_F(Keyboard_test, alt_enter_toggles_fullscreen_in_the_next_step_without_enable) {
  key(GLFW_KEY_ENTER, x11_enter, GLFW_PRESS, GLFW_MOD_ALT);
  EXPECT_FALSE(current(keycode::enable));
  EXPECT_TRUE(fullscreen_calls.empty());
  step();
  EXPECT_THAT(fullscreen_calls, ElementsAre(true));
  // Further steps without a new event must not toggle again.
  step();
  step();
  EXPECT_THAT(fullscreen_calls, ElementsAre(true));

  key(GLFW_KEY_ENTER, x11_enter, GLFW_RELEASE, GLFW_MOD_ALT);
  // With Control held as well, the combination is no longer the fullscreen shortcut, and Enter
  // acts as the plain enable key.
  key(GLFW_KEY_ENTER, x11_enter, GLFW_PRESS, GLFW_MOD_ALT | GLFW_MOD_CONTROL);
  EXPECT_TRUE(current(keycode::enable));
  step();
  EXPECT_THAT(fullscreen_calls, ElementsAre(true));
}

TEST_F(Keyboard_test, print_screen_takes_one_screenshot_per_press) {
  key(GLFW_KEY_PRINT_SCREEN, x11_print, GLFW_PRESS);
  // Repeats arrive before the first step and must not queue screenshots of their own. Only a
  // release followed by another press earns the second one.
  key(GLFW_KEY_PRINT_SCREEN, x11_print, GLFW_REPEAT);
  key(GLFW_KEY_PRINT_SCREEN, x11_print, GLFW_REPEAT);
  for (int i = 0; i < 4; ++i)
    step();
  EXPECT_EQ(screenshots, 1);
  key(GLFW_KEY_PRINT_SCREEN, x11_print, GLFW_RELEASE);
  key(GLFW_KEY_PRINT_SCREEN, x11_print, GLFW_PRESS);
  step();
  EXPECT_EQ(screenshots, 2);
}

TEST_F(Keyboard_test, paste_inserts_the_clipboard_at_the_cursor) {
  ryx::text_input = {U"abcd", 2, true};
  glfwSetClipboardString(host->window(), "привет");
  // The cursor counts characters, not UTF-8 bytes: 2 plus the six pasted letters gives 8.
  key(GLFW_KEY_V, x11_v, GLFW_PRESS, GLFW_MOD_CONTROL);
  EXPECT_EQ(ryx::text_input.buffer, U"abприветcd");
  EXPECT_EQ(ryx::text_input.cursor, 8);

  // A cursor before the start is treated as 0, so the text goes to the front and the cursor ends
  // at 6. The right mouse button pastes just as Ctrl+V does.
  ryx::text_input.cursor = -3;
  mouse_button_callback(host->window(), GLFW_MOUSE_BUTTON_RIGHT, GLFW_PRESS, 0);
  EXPECT_EQ(ryx::text_input.buffer, U"приветabприветcd");
  EXPECT_EQ(ryx::text_input.cursor, 6);
}

TEST_F(Keyboard_test, clipboard_text_that_is_not_utf8_is_dropped_with_a_warning) {
  ryx::text_input = {U"ab", 1, true};
  // The byte 0xff never occurs in UTF-8. The whole text is refused, including its readable end.
  glfwSetClipboardString(host->window(), "\xff\xfe broken");
  const Log_capture log;
  key(GLFW_KEY_V, x11_v, GLFW_PRESS, GLFW_MOD_CONTROL);
  EXPECT_EQ(ryx::text_input.buffer, U"ab");
  EXPECT_THAT(log.text(), HasSubstr("Warning | "));
  EXPECT_THAT(log.text(), HasSubstr("текст из буфера обмена не вставлен"));
}

TEST_F(Keyboard_test, text_input_takes_characters_and_ctrl_c_only_while_enabled) {
  // The cursor lies beyond the two characters. Once input is enabled, the typed letter is put at
  // the end and the cursor becomes 3, not 6.
  ryx::text_input = {U"ab", 5, false};
  char_callback(host->window(), U'ж');
  key(GLFW_KEY_C, x11_c, GLFW_PRESS, GLFW_MOD_CONTROL);
  EXPECT_EQ(ryx::text_input.buffer, U"ab");

  ryx::text_input.enabled = true;
  char_callback(host->window(), U'ж');
  EXPECT_EQ(ryx::text_input.buffer, U"abж");
  EXPECT_EQ(ryx::text_input.cursor, 3);
  // Only plain Ctrl+C clears the buffer; with Shift added nothing changes.
  key(GLFW_KEY_C, x11_c, GLFW_PRESS, GLFW_MOD_CONTROL | GLFW_MOD_SHIFT);
  EXPECT_EQ(ryx::text_input.buffer, U"abж");
  key(GLFW_KEY_C, x11_c, GLFW_PRESS, GLFW_MOD_CONTROL);
  EXPECT_EQ(ryx::text_input.buffer, U"");
  EXPECT_EQ(ryx::text_input.cursor, 0);
}

TEST_F(Keyboard_test, an_error_inside_a_callback_is_raised_after_the_events_are_handled) {
  // keycode_count is one past the last valid keycode, so the press that completes this binding
  // fails inside the callback. GLFW is a C library that exceptions should not pass through, so the
  // error waits for poll_events(), which throws it once and then forgets it.
  ryx::rebind_key(static_cast<keycode>(ryx::keycode_count));
  key_callback(host->window(), GLFW_KEY_Q, x11_q, GLFW_PRESS, 0);
  EXPECT_THROW(host->poll_events(), std::out_of_range);
  EXPECT_NO_THROW(host->poll_events());
}

} // namespace
