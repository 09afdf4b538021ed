// The colour tables, read from an archive as at start-up; a set that loads is used for a blend.
#include "engine/graphic/image/color-table.hpp"
#include "engine/resources.hpp"
#include "support/fuzz-env.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_setup();
  refused_or_done([&] {
    ryx::archive = std::make_unique<Archive>(File(Bytes(data, data + size), "fuzz.zip"));
    load_color_tables();
    volatile int sink = 0;
    for (int in = 0; in < 256; ++in)
      sink = sink + pair_lookup(table_add, Pal8(in), Pal8(255 - in)) +
             level_lookup(table_blend_alpha, 255, Pal8(in), Pal8(255)) + table_inv_safe[in];
  });
  return 0;
}
