// Bitmap-font descriptions, loaded by name from the resource folder; a font that loads draws.
#include "engine/graphic/font/microfont-mono.hpp"
#include "engine/graphic/image/blend.hpp"
#include "support/fuzz-env.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_setup();
  write_scratch("resources/fonts/fuzz.json", Bytes(data, data + size));
  refused_or_done([] {
    const Microfont_mono font("fonts/fuzz.json");
    Image canvas(64, 48, Pal8::black);
    const utf32 text = U"Az09\n\r~\x7f\u00ff" + utf32(100, U'W');
    font.draw(canvas, {-3, 5}, text, blend_past);
    font.text_width(text);
    font.text_height(text);
  });
  return 0;
}
