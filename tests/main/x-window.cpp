/*
 * Finds the top-level window of another process by its _NET_WM_PID property and sends it the close
 * request of a window manager, while a second client can create and destroy windows from its own
 * thread. find_window_of() stores the window that ask_to_close() later addresses, so a search must
 * have succeeded first. The error handler is process-wide and stays replaced for as long as the
 * X_display lives.
 */
#include "main/x-window.hpp"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

XErrorHandler earlier_handler = nullptr;

// Other clients' windows come and go while the tree is searched (the tests share one display):
// one that is gone by the time it is asked about is skipped. Xlib's own handler would end the
// process.
int skip_vanished_windows(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow || !earlier_handler)
    return 0;
  return earlier_handler(display, error);
}

} // namespace

X_display::X_display() : _display(XOpenDisplay(nullptr)) {
  earlier_handler = XSetErrorHandler(skip_vanished_windows);
}

X_display::~X_display() {
  // Closing still handles outstanding errors, so the earlier handler comes back only afterwards.
  if (_display)
    XCloseDisplay(_display);
  XSetErrorHandler(earlier_handler);
}

bool X_display::find_window_of(pid_t pid) {
  const Atom pid_atom = XInternAtom(_display, "_NET_WM_PID", False);
  Window root = 0, parent = 0, *children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(_display, DefaultRootWindow(_display), &root, &parent, &children, &count))
    return false;
  _window = 0;
  for (unsigned i = 0; i < count && !_window; ++i) {
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, left = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(_display, children[i], pid_atom, 0, 1, False, XA_CARDINAL, &type,
                           &format, &items, &left, &data) == Success &&
        data) {
      // Xlib hands out format 32 items as longs, even where a long has 64 bits, hence the cast to
      // unsigned long and not to a 32-bit type.
      if (items == 1 && *reinterpret_cast<unsigned long*>(data) == static_cast<unsigned long>(pid))
        _window = children[i];
      XFree(data);
    }
  }
  XFree(children);
  return _window != 0;
}

void X_display::ask_to_close() const {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = _window;
  event.xclient.message_type = XInternAtom(_display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(_display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(_display, _window, False, NoEventMask, &event);
  XFlush(_display);
}

// The flags are declared before _thread, so both are initialised by the time churn() reads them.
X_window_churn::X_window_churn() : _thread([this] { churn(); }) {
  while (!_churning)
    std::this_thread::yield();
}

X_window_churn::~X_window_churn() {
  _stop = true;
  _thread.join();
}

void X_window_churn::churn() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    // Set even without a display, or the constructor would wait forever.
    _churning = true;
    return;
  }
  while (!_stop) {
    Window windows[20];
    for (Window& window : windows)
      window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    XSync(display, False);
    _churning = true;
    for (const Window window : windows)
      XDestroyWindow(display, window);
    XSync(display, False);
  }
  XCloseDisplay(display);
}

bool init_x_threads() { return XInitThreads() != 0; }
