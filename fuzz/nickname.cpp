// The nickname file: whatever it holds, the loaded nickname can be written as UTF-8.
#include "game/util/nickname.hpp"
#include "game/util/game-settings.hpp"
#include "support/fuzz-env.hpp"
#include "util/unicode.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_setup();
  write_scratch("build/configs/nickname.dat", Bytes(data, data + size));
  load_nickname();
  try {
    utf32_to_8(ryx::nickname);
  } catch (const ryx::Error& error) {
    finding(Str("a loaded nickname cannot be encoded: ") + error.what());
  }
  return 0;
}
