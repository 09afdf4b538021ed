// The operations by which colour rotation and epilepsy combine every pixel's raw index with one
// byte of the frame.
#pragma once

#include "engine/graphic/image/image.hpp"

namespace epge {

enum class Byte_op { bit_xor, bit_and, bit_or, add, multiply, max, min, average };

// pixel = op(pixel, c), keeping the low 8 bits of sums and products; average drops the remainder.
void combine_pixels(Image& frame, Byte_op op, std::uint8_t c);

} // namespace epge
