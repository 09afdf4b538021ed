// The GLFW window: its creation with an OpenGL 3.3 core context, input, icon, gamma, cursor,
// fullscreen, and the hooks through which the rest of the game reaches it.
#pragma once

#include <optional>

#include "engine/input/key-mapper.hpp"
#include "port/host/run-loop.hpp"
#include "port/ogl3/host-ogl.hpp"

struct GLFWwindow;

class Port_glfw : public Host_ogl {
public:
  static inline std::atomic<Port_glfw*> instance; // the one live host

  // Installs the window hooks, opens the window with the loading splash and binds the keys.
  Port_glfw(int argc, char** argv);

  void _set_double_buffering(bool enable) override;
  void _set_mouse_cursour_mode(bool show) override;
  void _set_gamma(double gamma) override;
  Seconds get_time() override;
  // Resizes the window too, unless it is fullscreen.
  void reshape(int w, int h) override;
  // For the window's own size changes: the viewport follows, the window is not asked again,
  // since a late report of an older size would undo a newer one.
  void follow_window_size(int w, int h);
  void _set_fullscreen(bool enable);

  // Opens the window anew, with a new context and every GL object.
  virtual void init_window();

  // The fixed-step loop, until the window closes or the game exits.
  void run() override;
  // The tick rate, the frame pacing and the key list, before the loop's first pass.
  virtual void prepare_loop();

  // Runs the GLFW callbacks of the events that came, then raises what they kept.
  void poll_events();
  void swap_buffers();

  GLFWwindow* window() const { return _window.get(); }
  Key_mapper* key_mapper() const { return _key_mapper.get(); }

private:
  struct Instance_slot : ::Non_copyable {
    explicit Instance_slot(Port_glfw* host);
    ~Instance_slot();
  };
  struct Glfw_library : ::Non_copyable {
    Glfw_library();
    ~Glfw_library();
  };
  struct Window_deleter {
    void operator()(GLFWwindow* window) const;
  };

  // Destroyed from the bottom up: the window, GLFW, the instance slot, the key mapper.
  Shared<Key_mapper> _key_mapper;
  Instance_slot _slot;
  std::optional<Glfw_library> _glfw;
  std::unique_ptr<GLFWwindow, Window_deleter> _window;
  Run_loop _loop;

  void init_commands();
  void init_glfw();
  void create_window();
  void init_gl_objects();
  void apply_window_settings();
  void init_refresh_rate();
  void init_input();
  void init_icon();
  void init_keymapper();
};
