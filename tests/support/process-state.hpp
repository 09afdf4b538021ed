// The process-wide state that tests may change freely, and how it is put back: after every test
// (once its fixture is gone), everything listed returns to how it was when the program started.
//
// A test may change, and leave changed, every global of the lists (support/engine-state.cpp,
// game-support/game-state.cpp, window-support/window-state.cpp, main/app-state.cpp), the
// environment, the working folder, the OpenMP thread count, the core and file size limits and
// the test sound device (support/sound-device.hpp). A fixture sets up what it needs and undoes none
// of it, with one exception: scenes and tasks still run their destructors when they are put back,
// so a fixture whose hooks point into itself clears the scenes that may call them. A test that
// changes state of the process which no list holds adds it to the list of its layer.
#pragma once

#include <atomic>
#include <functional>

#include "util/types.hpp"

// Puts one piece of state back.
using Restorer = std::function<void()>;
using Restorers = std::vector<Restorer>;

// The layers of state a test program holds; the higher ones are restored first.
enum class State_layer { engine, game, window, app };

// Registers a layer's list while the program initialises: `take` runs once when the tests start
// and gives the restorers, which run after every test in their order.
struct Process_state_list {
  Process_state_list(State_layer layer, std::function<Restorers()> take);
};

// The global as it is now, given back by assignment.
template <class T>
Restorer kept(T& global) {
  return [&global, saved = global] { global = saved; };
}

template <class T>
Restorer kept(std::atomic<T>& global) {
  return [&global, saved = global.load()] { global.store(saved); };
}

// Global owners are empty when a program starts: emptied again.
template <class T>
Restorer kept(Unique<T>& global) {
  return [&global] { global.reset(); };
}

// The parts one after the other.
Restorers joined(std::initializer_list<Restorers> parts);

// Installs the listener that restores every registered list after each test.
void restore_process_state_after_each_test();
