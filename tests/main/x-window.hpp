// Reaching another process's window on the test's X display, as a window manager would.
#pragma once

#include <sys/types.h>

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
