// Pictures decoded to palette images.
#include "engine/graphic/image/image-io.hpp"
#include "support/fuzz-env.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_setup();
  Image image;
  // A ryx::Error ends here as a refusal; any other exception leaves the entry point uncaught.
  refused_or_done([&] { load(image, File(Bytes(data, data + size), "fuzz.png")); });
  return 0;
}
