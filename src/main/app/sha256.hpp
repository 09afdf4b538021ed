// SHA-256 of a byte buffer, for the start-up digests of the executable and the resources.
#pragma once

#include <array>

#include "util/types.hpp"

std::array<std::uint8_t, 32> sha256(cr<Bytes> data);

// Each digest byte in upper-case hexadecimal without a leading zero, so 32 to 64 characters.
Str sha256_hex(cr<Bytes> data);
