/*
 * Chooses the operation once per frame and runs it over every pixel.
 */
#include "engine/graphic/epge/byte-op.hpp"

#include "engine/graphic/util/transform-pixels.hpp"

namespace epge {

void combine_pixels(Image& frame, Byte_op op, std::uint8_t c) {
  const auto with = [&frame](auto combine) {
    // combine works in int, so the average of 200 and 100 is 150 without a wrap; only the
    // conversion to Pal8 drops high bits, as when add turns 300 into 44.
    transform_pixels(frame, [combine](Pal8 p) { return Pal8(combine(p.val)); });
  };
  switch (op) {
    case Byte_op::bit_xor: return with([c](int p) { return p ^ c; });
    case Byte_op::bit_and: return with([c](int p) { return p & c; });
    case Byte_op::bit_or: return with([c](int p) { return p | c; });
    case Byte_op::add: return with([c](int p) { return p + c; });
    case Byte_op::multiply: return with([c](int p) { return p * c; });
    case Byte_op::max: return with([c](int p) { return std::max<int>(p, c); });
    case Byte_op::min: return with([c](int p) { return std::min<int>(p, c); });
    case Byte_op::average: return with([c](int p) { return (p + c) / 2; });
  }
}

} // namespace epge
