// UTF-8 decoding: text that decodes encodes again, and that encoding decodes to the same text.
#include "support/fuzz-env.hpp"
#include "util/unicode.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_setup();
  utf32 text;
  try {
    text = utf8_to_32(Str(reinterpret_cast<const char*>(data), size));
  } catch (const ryx::Error&) {
    return 0;
  }
  try {
    if (utf8_to_32(utf32_to_8(text)) != text)
      finding("decoded text does not survive encoding");
  } catch (const ryx::Error& error) {
    finding(Str("decoded text cannot be encoded: ") + error.what());
  }
  return 0;
}
