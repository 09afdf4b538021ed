// Animation documents: every animation read, its frames turned into their directions.
#include <nlohmann/json.hpp>

#include "engine/graphic/animation/anim-mgr.hpp"
#include "engine/graphic/animation/anim-reader.hpp"
#include "support/fuzz-env.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_setup();
  refused_or_done([&] {
    reset_anim_mgr();
    read_anims(parse_json({reinterpret_cast<const char*>(data), size}, "fuzz"), "fuzz");
  });
  return 0;
}
