// The GLFW callbacks: errors, keys, typed characters, the mouse buttons and window resizes.
// They act on the running host; what they throw is kept and raised after the GLFW call.
#pragma once

#include "util/types.hpp"

struct GLFWwindow;

void glfw_error_callback(int code, Cstr description);

// Game keys by their bound scancodes, the one-tick keys (Print Screen, Alt+Enter), rebinding,
// and paste (Ctrl+V) and clear (Ctrl+C) of the text input. `scancode` is what X11 reports.
void key_callback(GLFWwindow* window, int key, int scancode, int action, int mods);
void char_callback(GLFWwindow* window, unsigned code_point);
// The right button pastes into the text input.
void mouse_button_callback(GLFWwindow* window, int button, int action, int mods);
void window_size_callback(GLFWwindow* window, int w, int h);
