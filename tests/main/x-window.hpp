// Reaching another process's window on the test's X display, as a window manager would, and
// making windows come and go on it, as the window tests running beside a test do.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <thread>

#include "util/types.hpp"

class X_display : Non_copyable {
public:
  X_display();
  ~X_display();

  bool open() const { return _display != nullptr; }

  // Whether the process has a top-level window; it then remembers it.
  bool find_window_of(pid_t pid);

  // What the window manager sends when the player clicks the close button.
  void ask_to_close() const;

private:
  struct _XDisplay* _display;
  unsigned long _window = 0;
};

// A client of its own that keeps making and destroying top-level windows until it is destroyed.
// Xlib must have been told of threads (XInitThreads) before anything else used it.
class X_window_churn : Non_copyable {
public:
  X_window_churn(); // returns once the first windows exist
  ~X_window_churn();

private:
  std::atomic_bool _stop = false;
  std::atomic_bool _churning = false;
  std::thread _thread;

  void churn();
};

// Lets Xlib be used from more than one thread; call before any other use of Xlib.
bool init_x_threads();
