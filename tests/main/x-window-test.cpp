#include "main/x-window.hpp"

#include <unistd.h>

#include "support/checks.hpp"

namespace {

// The tests share one display, so other tests' windows vanish while a search looks at them.
TEST(X_display, a_search_survives_windows_that_vanish_while_it_looks) {
  ASSERT_TRUE(init_x_threads());
  X_display display;
  ASSERT_TRUE(display.open()) << "no display: run under xvfb-run";
  const X_window_churn churn;
  for (int search = 0; search < 200; ++search)
    ASSERT_FALSE(display.find_window_of(getpid())); // this process has no window
}

} // namespace
