/*
 * Fills the global font handles: one TrueType file, read once, serves three of them, and the two
 * bitmap fonts each come from their own description. A handle is replaced only after its new font
 * is complete, and loaded_font turns an empty handle into an exception instead of a null
 * dereference.
 */
#include "engine/graphic/font/font-list.hpp"

#include "engine/graphic/font/microfont-mono.hpp"
#include "engine/graphic/font/unifont-mono.hpp"
#include "engine/resources.hpp"
#include "util/error.hpp"
#include "util/log.hpp"

namespace {

constexpr int font_height = 16;
constexpr int font_big_height = 32;
constexpr int mono_cell_w = 11;

// Takes a font already constructed, so Unifont_mono goes through the same init and hand-over as a
// plain Unifont.
void init_unifont(Unique<Font_base>& handle, Unique<Unifont> font, cr<File> file, int height) {
  font->init(file, height, true);
  handle = std::move(font);
}

} // namespace

cr<Font_base> loaded_font(cr<Unique<Font_base>> handle) {
  if (!handle)
    throw ryx::Error("empty font");
  return *handle;
}

void make_unifont(Unique<Font_base>& handle, cr<File> file, int height) {
  init_unifont(handle, std::make_unique<Unifont>(), file, height);
}

void load_fonts() {
  ryx::log_info() << "загрузка шрифтов...";
  const File unifont = load_res(graphic::unifont_file);
  make_unifont(graphic::font, unifont, font_height);
  make_unifont(graphic::font_big, unifont, font_big_height);
  init_unifont(graphic::font_mono, std::make_unique<Unifont_mono>(mono_cell_w), unifont,
               font_height);
  graphic::microfont_downcase = std::make_unique<Microfont_mono>(graphic::microfont_downcase_file);
  graphic::microfont_upcase = std::make_unique<Microfont_mono>(graphic::microfont_upcase_file);
}
