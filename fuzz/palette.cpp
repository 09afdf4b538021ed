// Palette pictures: decoding and the size check.
#include "engine/graphic/image/palette.hpp"
#include "support/fuzz-env.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_setup();
  refused_or_done([&] {
    const Palette palette = load_palette(File(Bytes(data, data + size), "fuzz.png"));
    check_palette_size(palette);
  });
  return 0;
}
