// What a pattern function keeps from one call to the next, shared by every instance for the whole
// run and made at its first call; forgetting all of it makes each pattern's next call a first one.
#pragma once

#include <optional>

#include "util/types.hpp"

namespace bgp {

// Every state is made again when next asked for; for tests that share a process.
void forget_pattern_states();

class Pattern_state_base : Non_copyable {
public:
  virtual void forget() = 0;

protected:
  Pattern_state_base(); // lists the state for forget_pattern_states
  ~Pattern_state_base() = default;
};

// A function-local static of a pattern: static Pattern_state<Wave_grid> grid;
template <class T>
class Pattern_state final : public Pattern_state_base {
public:
  // The state; `make` gives it at the first call since the start or since it was forgotten.
  template <class Make>
  T& get(Make make) {
    if (!_value)
      _value.emplace(make());
    return *_value;
  }
  T& get() {
    return get([] { return T(); });
  }

  void forget() override { _value.reset(); }

private:
  std::optional<T> _value;
};

} // namespace bgp
