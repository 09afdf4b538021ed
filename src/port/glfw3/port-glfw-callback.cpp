/*
 * Turns GLFW events into changes of the game's input state and window size. Key events go first to
 * a pending rebinding, then through the key mapper to the bound game keys, and a fresh press may
 * also queue a one-tick key or edit the text input. The bodies run inside port::guarded because
 * GLFW is C code, through which an exception must not unwind. The host is looked up through
 * Port_glfw::instance at each event, so an event that comes when there is no host changes no key
 * and no size.
 */
#include "port/glfw3/port-glfw-callback.hpp"

#include <GLFW/glfw3.h>

#include "engine/input/key-states.hpp"
#include "engine/input/keys-info.hpp"
#include "engine/input/lazy-press.hpp"
#include "engine/input/rebinding.hpp"
#include "engine/input/text-input.hpp"
#include "engine/task/task-mgr.hpp"
#include "port/glfw3/glfw-errors.hpp"
#include "port/glfw3/port-glfw.hpp"
#include "port/glfw3/set1-scancode.hpp"
#include "util/error.hpp"
#include "util/log.hpp"
#include "util/unicode.hpp"

namespace {

void paste(GLFWwindow* window) {
  const Cstr clipboard =
      port::optional_glfw_call("clipboard", [window] { return glfwGetClipboardString(window); });
  // A null pointer means there is no text to give, and an empty string would insert nothing.
  if (!clipboard || !*clipboard)
    return;
  // Text that cannot be converted or inserted costs only a warning; the game goes on.
  try {
    ryx::text_input.insert(utf8_to_32(clipboard));
  } catch (const ryx::Error& error) {
    ryx::log_warning() << "текст из буфера обмена не вставлен: " << error.message();
  }
}

// Exact equality, so a further modifier spoils the shortcut: Ctrl+Shift is 2 + 1 = 3, which is not
// GLFW_MOD_CONTROL.
bool only(int mods, int modifier) { return mods == modifier; }

// Whether the event went into a pending rebinding.
bool rebind(Key_mapper& mapper, int scancode) {
  if (!ryx::rebind_pending)
    return false;
  mapper.bind(ryx::rebind_keycode, scancode);
  ryx::keys_info = mapper.list();
  ryx::rebind_pending = false;
  return true;
}

} // namespace

// GLFW calls this from inside its own functions, so the error is stored as an exception pointer
// and thrown later by raise_kept_error, as in poll_events and swap_buffers.
void glfw_error_callback(int code, Cstr description) {
  Str message = "GLFW error: " + std::to_string(code) + ": " + (description ? description : "");
  if (code == GLFW_INVALID_VALUE)
    message += ". Maybe need delete configs/config.json";
  port::keep_error(std::make_exception_ptr(ryx::Error(message)), true);
}

void key_callback(GLFWwindow* window, int key, int x11_scancode, int action, int mods) {
  port::guarded([&] {
    ryx::any_key_event = true;
    // The mapper is null until init_keymapper has run, while the window already receives keys;
    // such events are dropped.
    Key_mapper* mapper = Port_glfw::instance ? Port_glfw::instance.load()->key_mapper() : nullptr;
    if (!mapper)
      return;
    const int scancode = port::set1_from_x11(x11_scancode);
    // A GLFW_REPEAT also counts as down, but the shortcuts below react to GLFW_PRESS alone.
    const bool down = action != GLFW_RELEASE;
    if (down && rebind(*mapper, scancode))
      return;
    mapper->for_each_key_of(scancode,
                            [down](ryx::keycode bound) { ryx::key_state(bound).current = down; });
    if (action != GLFW_PRESS)
      return;
    if (key == GLFW_KEY_PRINT_SCREEN) {
      ryx::task_mgr.add(std::make_shared<Lazy_press>(ryx::keycode::screenshot));
    } else if (key == GLFW_KEY_ENTER && only(mods, GLFW_MOD_ALT)) {
      ryx::task_mgr.add(std::make_shared<Lazy_press>(ryx::keycode::fulscrn));
      // The loop over the bound keys may just have set enable from this same Enter, and the menu
      // must not take Alt+Enter as a confirmation.
      ryx::key_state(ryx::keycode::enable).current = false;
    } else if (key == GLFW_KEY_V && only(mods, GLFW_MOD_CONTROL) && ryx::text_input.enabled) {
      paste(window);
    } else if (key == GLFW_KEY_C && only(mods, GLFW_MOD_CONTROL) && ryx::text_input.enabled) {
      ryx::text_input.clear();
    }
  });
}

void char_callback(GLFWwindow*, unsigned code_point) {
  port::guarded([&] {
    if (ryx::text_input.enabled)
      ryx::text_input.insert(utf32(1, static_cast<char32_t>(code_point)));
  });
}

void mouse_button_callback(GLFWwindow* window, int button, int action, int) {
  port::guarded([&] {
    if (button == GLFW_MOUSE_BUTTON_RIGHT && action == GLFW_PRESS && ryx::text_input.enabled)
      paste(window);
  });
}

void window_size_callback(GLFWwindow*, int w, int h) {
  port::guarded([&] {
    if (Port_glfw* host = Port_glfw::instance.load())
      host->follow_window_size(w, h);
  });
}
