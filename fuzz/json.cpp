// JSON documents: parsing, then what loaded documents go through (copying and saving).
#include <nlohmann/json.hpp>

#include "support/fuzz-env.hpp"
#include "util/file/json-file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_setup();
  refused_or_done([&] {
    const json document = parse_json({reinterpret_cast<const char*>(data), size}, "fuzz");
    const json copy = document;
    if (parse_json(copy.dump(2), "dump") != document)
      finding("a document does not read back as it was written");
  });
  return 0;
}
