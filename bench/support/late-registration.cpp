/*
 * Queues functions handed over during static initialisation, runs them in the order they came when
 * main asks, then empties the queue.
 */
#include "late-registration.hpp"

#include <vector>

namespace bench {
namespace {

std::vector<std::function<void()>>& pending() {
  // Built on first use, so initialisers of other units can add to it whatever their order.
  static std::vector<std::function<void()>> list;
  return list;
}

} // namespace

bool register_later(std::function<void()> add_cases) {
  pending().push_back(std::move(add_cases));
  return true;
}

void run_late_registrations() {
  for (const auto& add_cases : pending())
    add_cases();
  pending().clear();
}

} // namespace bench
