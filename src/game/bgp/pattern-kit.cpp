#include "game/bgp/pattern-kit.hpp"

namespace bgp {

std::uint32_t patterns_minstd() {
  static std::uint32_t state = 1;
  return state = static_cast<std::uint32_t>(std::uint64_t{state} * 48'271u % 2'147'483'647u);
}

} // namespace bgp
