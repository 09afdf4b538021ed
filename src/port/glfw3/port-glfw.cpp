/*
 * Runs the game window on GLFW and OpenGL: it claims the single host slot, installs the hooks,
 * starts GLFW, opens the window and binds the default keys. The hooks hold no pointer to the host
 * but look it up at each call, so they depend on the slot being filled first. Every rebuild of the
 * window goes through init_window, which makes a new context and sets up GL, callbacks and
 * settings again. GLFW errors are kept by the error callback and raised at chosen points after the
 * calls, or handled by optional_glfw_call where the feature can be missed.
 */
#include "port/glfw3/port-glfw.hpp"

#include <GL/glew.h>
#include <GLFW/glfw3.h>

#include "engine/frame-rate.hpp"
#include "engine/graphic/canvas.hpp"
#include "engine/input/key-states.hpp"
#include "engine/input/rebinding.hpp"
#include "engine/resources.hpp"
#include "engine/window/hooks.hpp"
#include "engine/window/window-settings.hpp"
#include "port/glfw3/glfw-errors.hpp"
#include "port/glfw3/port-glfw-callback.hpp"
#include "port/glfw3/set1-scancode.hpp"
#include "port/glfw3/window-icon.hpp"
#include "port/host/loading-splash.hpp"
#include "port/host/title-variants.hpp"
#include "util/delay.hpp"
#include "util/error.hpp"
#include "util/log.hpp"
#include "util/math/random.hpp"

namespace {

constexpr Cstr icon_dir = "graphic/images/icons/128x128/";
constexpr std::array<Cstr, 5> icons{"Alles.png", "boo.png", "pattern 1.png", "pattern 2.png",
                                    "pattern 3.png"};
constexpr int splash_frames = 3;

Cstr yes_no(bool flag) { return flag ? "YES" : "NO"; }

// The hooks without captures reach the host through here; a call made when no host exists ends in
// an exception instead of a null access.
Port_glfw& running_host() {
  Port_glfw* host = Port_glfw::instance.load();
  if (!host)
    throw ryx::Error("no running GLFW host");
  return *host;
}

void rebuild_keys_info(cr<Key_mapper> mapper) { ryx::keys_info = mapper.list(); }

// The names GLFW gives the keys of the current layout; errors for keys it does not know are
// dropped, so those keys are named by their number.
Str system_key_name(int scancode) {
  // GLFW on X11 wants the X11 code, so set-1 code 30 is asked for as 38. The range check drops
  // codes without a counterpart, which come back as -1, and those too large for an X11 key code.
  const int x11_code = port::x11_from_set1(scancode);
  if (x11_code < 0 || x11_code > 255)
    return {};
  const Cstr name = port::optional_glfw_call(
      "key name", [x11_code] { return glfwGetKeyName(GLFW_KEY_UNKNOWN, x11_code); });
  return name ? name : "";
}

// A title that was set wins; otherwise a random variant is taken at each window creation, so a
// rebuilt window may get another one.
Str pick_title() {
  if (!ryx::window_title.empty())
    return ryx::window_title;
  cr<Strs> variants = title_variants();
  return variants[rndu_fast() % variants.size()];
}

void set_window_hints() {
  glfwDefaultWindowHints(); // hints outlive the window they were given for
  for (const int hint : {GLFW_DEPTH_BITS, GLFW_STENCIL_BITS, GLFW_ALPHA_BITS, GLFW_ACCUM_RED_BITS,
                         GLFW_ACCUM_GREEN_BITS, GLFW_ACCUM_BLUE_BITS, GLFW_ACCUM_ALPHA_BITS,
                         GLFW_AUX_BUFFERS, GLFW_STEREO, GLFW_SAMPLES, GLFW_SRGB_CAPABLE})
    glfwWindowHint(hint, 0);
  glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_API);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
  glfwWindowHint(GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE);
  glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
  // Minimising a fullscreen window that loses focus needs a window manager, which a virtual
  // display or a kiosk does not have; GLFW reports that as an error.
  glfwWindowHint(GLFW_AUTO_ICONIFY, GLFW_FALSE);
  if (graphic::start_focused)
    for (const int hint : {GLFW_VISIBLE, GLFW_FOCUSED, GLFW_FLOATING})
      glfwWindowHint(hint, GLFW_TRUE);
  glfwWindowHint(GLFW_DOUBLEBUFFER, graphic::double_buffering);
}

// The primary monitor's current mode; nothing when the display has none.
std::optional<GLFWvidmode> primary_video_mode() {
  return port::optional_glfw_call("video mode", []() -> std::optional<GLFWvidmode> {
    GLFWmonitor* monitor = glfwGetPrimaryMonitor();
    const GLFWvidmode* mode = monitor ? glfwGetVideoMode(monitor) : nullptr;
    if (!mode)
      return {};
    // Copied out, because GLFW owns the mode behind the pointer and may free it when the monitor
    // is disconnected.
    return *mode;
  });
}

// Zero is no size at all; a negative one is reported.
bool usable_size(int w, int h) {
  if (w < 0 || h < 0)
    ryx::log_error() << "Warning: при растягивании окна были неверно заданы параметры: w = " << w
                     << ", h = " << h;
  return w > 0 && h > 0;
}

// The shorter side decides: 1920 x 1080 gives Y_ONLY, 1080 x 1920 gives X_ONLY.
Resize_mode resize_mode_for(int w, int h) {
  if (w == h)
    return Resize_mode::ONE_TO_ONE;
  return w < h ? Resize_mode::X_ONLY : Resize_mode::Y_ONLY;
}

} // namespace

Port_glfw::Instance_slot::Instance_slot(Port_glfw* host) {
  Port_glfw* expected = nullptr;
  // The exchange succeeds only while the slot is null. When it fails, the constructor throws and
  // this slot's destructor does not run, so the first host stays registered.
  if (!instance.compare_exchange_strong(expected, host))
    throw ryx::Error("no use two GLFW hosts");
}

Port_glfw::Instance_slot::~Instance_slot() { instance.exchange(nullptr); }

Port_glfw::Glfw_library::Glfw_library() {
  if (glfwInit())
    return;
  // The error callback is already installed, so GLFW's own report of this failure is dropped in
  // favour of the exception below.
  port::drop_errors_since(0, "glfwInit");
  throw ryx::Error("!glfwInit");
}

Port_glfw::Glfw_library::~Glfw_library() { glfwTerminate(); }

void Port_glfw::Window_deleter::operator()(GLFWwindow* window) const { glfwDestroyWindow(window); }

// The slot is filled before the body runs, and the hooks are set before GLFW starts, because
// init_window already calls set_resize_mode and set_fullscreen through them.
Port_glfw::Port_glfw(int argc, char** argv) : Host_ogl(argc, argv), _slot(this) {
  init_commands();
  init_glfw();
  init_keymapper();
}

void Port_glfw::init_commands() {
  // Only arms the rebinding; the next key press that reaches key_callback supplies the scancode
  // and completes it.
  ryx::rebind_key = [](ryx::keycode key) {
    ryx::rebind_keycode = key;
    ryx::rebind_pending = true;
  };
  ryx::bind_key = [](ryx::keycode key, int scancode) {
    // Before init_keymapper there is no mapper, and the request does nothing.
    if (Key_mapper* mapper = running_host().key_mapper()) {
      mapper->bind(key, scancode);
      rebuild_keys_info(*mapper);
    }
  };
  ryx::reset_keymap = [] {
    if (Key_mapper* mapper = running_host().key_mapper()) {
      ryx::default_key_bindings(*mapper);
      rebuild_keys_info(*mapper);
    }
  };
  ryx::set_gamma = [](double gamma) { running_host()._set_gamma(gamma); };
  ryx::get_time = [] { return running_host().get_time(); };
  ryx::set_fullscreen = [](bool enable) { running_host()._set_fullscreen(enable); };
  ryx::set_vsync = [](bool enable) {
    ryx::log_debug() << "vsync: " << yes_no(enable);
    // An interval of 1 makes a swap wait for one screen refresh, 0 makes it not wait.
    port::optional_glfw_call("vsync", [enable] { glfwSwapInterval(enable ? 1 : 0); });
  };
  ryx::set_double_buffering = [](bool enable) { running_host()._set_double_buffering(enable); };
  ryx::set_resize_mode = [](Resize_mode mode) { running_host()._set_resize_mode(mode); };
  ryx::set_mouse_cursour_mode = [](bool show) { running_host()._set_mouse_cursour_mode(show); };
}

void Port_glfw::init_glfw() {
  ryx::log_info() << "инициализация GLFW...";
  // GLFW allows this call before glfwInit, and only so can a failure of glfwInit itself be
  // reported.
  glfwSetErrorCallback(glfw_error_callback);
  _glfw.emplace();
  init_window();
  draw_loading_splash(*graphic::canvas);
  for (int frame = 0; frame < splash_frames; ++frame) {
    // The splash is already in the canvas; these frames only present it, before the run loop
    // exists.
    Host_ogl::draw_game();
    swap_buffers();
  }
}

void Port_glfw::init_window() {
  ryx::log_info() << "создание окна игры...";
  // The old window goes first. Its context takes the GL objects with it, so the names held for
  // them must be forgotten before new objects are made.
  _window.reset();
  forget_gl_objects();
  create_window();
  init_gl_objects();

  _set_viewport(canvas_w, canvas_h);
  reshape(viewport.w, viewport.h);
  glfwSetWindowSizeCallback(window(), window_size_callback);
  apply_window_settings();
  init_refresh_rate();
  init_input();
  init_icon();
  // Catches errors from the GLFW calls above that were not checked one by one.
  port::raise_kept_error();
}

void Port_glfw::create_window() {
  set_window_hints();
  const Str title = pick_title();
  _window.reset(glfwCreateWindow(canvas_w, canvas_h, title.c_str(), nullptr, nullptr));
  // Raised before the null check, so that GLFW's own explanation is thrown rather than the general
  // message below.
  port::raise_kept_error();
  if (!_window)
    throw ryx::Error("bad init GLFW m_window");

  glfwSetWindowPos(window(), start_x, start_y);
  // The GL calls below, and glewInit, need a current context. Clearing needs only OpenGL 1.1
  // functions, which are linked directly, so it can come before GLEW has loaded the rest.
  glfwMakeContextCurrent(window());
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  glFinish();
  swap_buffers();

  const auto* version = reinterpret_cast<Cstr>(glGetString(GL_VERSION));
  if (!version)
    throw ryx::Error("не удалось получить версию OpenGL\n");
  ryx::log_debug() << "OpenGL version: " << version;

  ryx::log_debug() << "GLEW init";
  // Makes GLEW load entry points even when the driver does not list their extensions in the way
  // GLEW looks for them, as happens with core profiles.
  glewExperimental = GL_TRUE;
  if (glewInit() != GLEW_OK)
    throw ryx::Error("GLEW init error");
  while (glGetError() != GL_NO_ERROR) // GLEW asks the core profile for what it no longer has
    ;
}

// Needs the current context and the functions loaded by create_window. The program is built after
// both of its shaders.
void Port_glfw::init_gl_objects() {
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  glDisable(GL_MULTISAMPLE);
  glClearColor(0, 0, 0, 0);
  pal_tex_init();
  init_palette_loader();
  check_max_gltex_sz();
  init_main_tex();
  compie_vertex_shader();
  compie_fragment_shader();
  compile_program();
  init_vertex_array();
}

void Port_glfw::apply_window_settings() {
  ryx::set_resize_mode(graphic::resize_mode);
  ryx::set_fullscreen(graphic::fullscreen);
}

// A display without a mode, or with an unknown rate, counts as 0 Hz and leaves the vsync values
// alone. A target of 0 is replaced here: 60 Hz gives max(120, 90) = 120, while 30 Hz or an unknown
// rate gives 90.
void Port_glfw::init_refresh_rate() {
  const auto mode = primary_video_mode();
  const int hz = mode ? mode->refreshRate : 0;
  if (hz > 0) {
    graphic::vsync_fps = hz;
    graphic::vsync_period = 1.0 / hz;
    calibrate_delay(1.0 / hz);
  }
  if (graphic::target_fps == 0)
    graphic::set_target_fps(std::max(2 * hz, 90));
  if (mode && mode->width > 0 && mode->height > 0)
    graphic::preferred_resize_mode = resize_mode_for(mode->width, mode->height);
}

void Port_glfw::init_input() {
  glfwSetKeyCallback(window(), key_callback);
  // After a rebuild, the release of a key held in the old window may never arrive, and the key
  // would stay down.
  for (Key_state& state : ryx::key_states)
    state.current = false;
  glfwSetCharCallback(window(), char_callback);
  _set_mouse_cursour_mode(graphic::show_mouse_cursour);
  glfwSetMouseButtonCallback(window(), mouse_button_callback);
}

void Port_glfw::init_icon() {
  try {
    Bitmap pixels = decode_window_icon(load_res(Str(icon_dir) + icons[rndu_fast() % icons.size()]));
    // The image only points into pixels, which must live until glfwSetWindowIcon returns; GLFW
    // makes its own copy.
    GLFWimage icon{pixels.w, pixels.h, pixels.bytes.data()};
    glfwSetWindowIcon(window(), 1, &icon);
    // Raised inside the try block, so a platform that refuses icons gets a log line; left kept,
    // the error would surface at a later call and stop the start-up.
    port::raise_kept_error();
  } catch (const ryx::Error& error) {
    ryx::log_error() << "не удалось установить иконку для окна: " << error.what();
  } catch (...) {
    ryx::log_error() << "не удалось установить иконку для окна. Неизвестная ошибка";
  }
}

void Port_glfw::init_keymapper() {
  ryx::log_info() << "инициализация кей-маппера...";
  ryx::system_key_name = system_key_name;
  // From here on key_callback and the binding hooks have a mapper to work with.
  _key_mapper = std::make_shared<Key_mapper>();
  ryx::default_key_bindings(*_key_mapper);
  rebuild_keys_info(*_key_mapper);
}

void Port_glfw::_set_double_buffering(bool enable) {
  ryx::log_debug() << "Port_glfw._set_double_buffering: " << yes_no(enable);
  // Buffering is a creation hint that an open window cannot change, so the flag is stored first
  // and the window is then built anew from it.
  graphic::double_buffering = enable;
  init_window();
}

void Port_glfw::_set_mouse_cursour_mode(bool show) {
  graphic::show_mouse_cursour = show;
  port::optional_glfw_call("cursor mode", [&] {
    glfwSetInputMode(window(), GLFW_CURSOR, show ? GLFW_CURSOR_NORMAL : GLFW_CURSOR_HIDDEN);
  });
}

void Port_glfw::_set_gamma(double gamma) {
  // Kept within 0.025 and 3.0, so 0 becomes 0.025 and 5 becomes 3.0; GLFW requires a value above
  // zero. The ramp applies to the whole monitor, not just to this window.
  graphic::gamma = std::clamp(gamma, 0.025, 3.0);
  port::optional_glfw_call("gamma", [] {
    if (GLFWmonitor* monitor = glfwGetPrimaryMonitor())
      glfwSetGamma(monitor, static_cast<float>(graphic::gamma));
  });
}

// Counts seconds from glfwInit, so rebuilding the window does not set it back.
Seconds Port_glfw::get_time() { return glfwGetTime(); }

void Port_glfw::reshape(int w, int h) {
  if (!usable_size(w, h))
    return;
  if (!graphic::fullscreen)
    glfwSetWindowSize(window(), w, h);
  Protownd::reshape(w, h);
}

void Port_glfw::follow_window_size(int w, int h) {
  if (usable_size(w, h))
    Protownd::reshape(w, h);
}

void Port_glfw::_set_fullscreen(bool enable) {
  ryx::log_debug() << "fullscreen mode: " << yes_no(enable);
  GLFWmonitor* monitor = glfwGetPrimaryMonitor();
  const auto mode = primary_video_mode();
  // Falls back to windowed mode, and the stored flag then tells what was really done.
  if (enable && !(monitor && mode)) {
    ryx::log_warning() << "fullscreen mode: the display has no monitor, staying windowed";
    enable = false;
  }
  // Set before either reshape, which reads it to decide whether to resize the window as well as
  // the viewport.
  graphic::fullscreen = enable;
  if (enable) {
    reshape(mode->width, mode->height);
    glfwSetWindowMonitor(window(), monitor, 0, 0, mode->width, mode->height, mode->refreshRate);
    port::raise_kept_error();
    // Vsync and gamma are applied again after the switch of monitor mode.
    graphic::set_vsync(graphic::vsync);
    ryx::set_gamma(graphic::gamma);
    return;
  }
  glfwSetWindowMonitor(window(), nullptr, start_x, start_y, canvas_w, canvas_h, GLFW_DONT_CARE);
  port::raise_kept_error();
  reshape(canvas_w, canvas_h);
  graphic::set_vsync(graphic::vsync);
}

void Port_glfw::poll_events() {
  glfwPollEvents();
  port::raise_kept_error();
}

void Port_glfw::swap_buffers() {
  glfwSwapBuffers(window());
  port::raise_kept_error();
}
