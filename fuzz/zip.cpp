// The resource archive: opening, listing and reading every entry.
#include "support/fuzz-env.hpp"
#include "util/file/archive.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_setup();
  refused_or_done([&] {
    const Archive archive(File(Bytes(data, data + size), "fuzz.zip"));
    const Strs names = archive.get_all_names(true);
    // The inner call keeps one refused entry from ending the loop; the cap of 64 bounds the work
    // for one input.
    for (std::size_t i = 0; i < names.size() && i < 64; ++i)
      refused_or_done([&] { archive.get_file(names[i]); });
  });
  return 0;
}
