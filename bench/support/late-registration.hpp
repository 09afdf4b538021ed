// Benchmark families whose cases come from registries filled at start-up: they hand main a
// function that adds their cases once every unit is initialised and the assets are open.
#pragma once

#include <functional>

namespace bench {

// For a namespace-scope initialiser: returns true.
bool register_later(std::function<void()> add_cases);

// Called by main, once.
void run_late_registrations();

} // namespace bench
