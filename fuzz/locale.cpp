// Locale files, loaded by name from the resource folder as the configuration names them.
#include "engine/locale.hpp"
#include "support/fuzz-env.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_setup();
  write_scratch("resources/locales/fuzz.json", Bytes(data, data + size));
  refused_or_done([] {
    load_locale("locales/fuzz.json");
    get_locale_str_with_check("menu.main.start");
  });
  return 0;
}
