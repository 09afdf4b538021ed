// Pictures decoded to sprites: colours, the mask from alpha and the bleeding of the outline.
#include "engine/graphic/sprite/sprite-io.hpp"
#include "support/fuzz-env.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_setup();
  Sprite sprite;
  refused_or_done([&] { load(sprite, File(Bytes(data, data + size), "fuzz.png")); });
  return 0;
}
