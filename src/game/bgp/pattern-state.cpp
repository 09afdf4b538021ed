/*
 * Lists each state once, at construction; forgetting empties the values but keeps the entries.
 */
#include "game/bgp/pattern-state.hpp"

namespace bgp {
namespace {

std::vector<Pattern_state_base*>& listed_states() {
  // Built on first use, so it exists before any state is added.
  static std::vector<Pattern_state_base*> states;
  return states;
}

} // namespace

Pattern_state_base::Pattern_state_base() { listed_states().push_back(this); }

void forget_pattern_states() {
  for (Pattern_state_base* state : listed_states())
    state->forget();
}

} // namespace bgp
