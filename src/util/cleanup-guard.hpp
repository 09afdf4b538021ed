// Runs one action on entering a scope and another on every way out of it.
#pragma once

#include <functional>

#include "util/types.hpp"

class Cleanup_guard : Non_copyable {
public:
  using Action = std::function<void()>;

  // Either action may be empty.
  Cleanup_guard(cr<Action> on_entry, Action on_exit) : _on_exit(std::move(on_exit)) {
    if (on_entry)
      on_entry();
  }

  ~Cleanup_guard() {
    if (_on_exit)
      _on_exit();
  }

private:
  Action _on_exit;
};
