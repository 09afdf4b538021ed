/*
 * Keeps the shared generator's state in a Pattern_state, so forgetting the states restarts its
 * sequence from 1.
 */
#include "game/bgp/pattern-kit.hpp"

#include "engine/graphic/font/font-list.hpp"

namespace bgp {

std::uint32_t patterns_minstd() {
  static Pattern_state<std::uint32_t> kept;
  std::uint32_t& state = kept.get([] { return 1u; });
  // The product can pass 32 bits, hence the 64-bit factor; state 1 gives 48271.
  return state = static_cast<std::uint32_t>(std::uint64_t{state} * 48'271u % 2'147'483'647u);
}

void draw_text(Image& dst, Veci pos, cr<utf32> text, blend_pf bf, int optional) {
  if (graphic::font)
    graphic::font->draw(dst, pos, text, bf, optional);
}

} // namespace bgp
