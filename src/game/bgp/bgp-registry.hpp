// The background patterns by name: every pattern registers its maker before main starts.
#pragma once

#include <functional>
#include <unordered_map>

#include "game/bgp/bgp.hpp"

namespace bgp {

using Maker = std::function<Shared<Bgp>()>;
using Registry = std::unordered_map<Str, Maker>;

// Built on first use, so registrations from any unit's static initialisation find it.
Registry& get_registry();

// A later maker under the same name wins.
void registrate(cr<Str> name, cr<Maker> maker);

// In the registry's own order. Throws ryx::Error when nothing is registered.
Strs get_list();
Str random_name();

// A name that is missing, or whose maker fails, gives a random pattern instead.
// Throws ryx::Error when nothing is registered or no pattern can be made.
Shared<Bgp> make(cr<Str> name);

// Defined at namespace scope, one per pattern class: registers T under the name.
template <class T>
struct Registrator {
  explicit Registrator(cr<Str> name) {
    registrate(name, [] { return Shared<Bgp>(std::make_shared<T>()); });
  }
};

} // namespace bgp
