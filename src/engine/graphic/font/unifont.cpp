/*
 * Turns the characters of a TrueType font into palette sprites with stb_truetype, and measures and
 * draws text with them. init has to run first, because _load_glyph needs the font info and the
 * scale that it sets. text_width and draw ask get_glyph, which looks in the cache and calls the
 * virtual _load_glyph on a miss. The cache is mutable, so these const methods can fill it.
 */
#include "engine/graphic/font/unifont.hpp"

#include <fmt/core.h>
#include <stb_truetype.h>

#include "engine/graphic/util/insert.hpp"
#include "util/error.hpp"
#include "util/log.hpp"
#include "util/text.hpp"

namespace {

// The bytes of the font file, shared with the fonts made earlier from the same contents: the
// sizes of one font each hold several megabytes otherwise.
Shared<const Bytes> shared_font_data(cr<File> file) {
  // Only the latest contents are remembered, and weakly: the bytes are freed with the last font
  // that uses them. Loading fonts A, B and A again stores A twice, as B has replaced it here.
  static Weak<const Bytes> last;
  if (Shared<const Bytes> kept = last.lock(); kept && *kept == file.data)
    return kept;
  auto data = std::make_shared<const Bytes>(file.data);
  last = data;
  return data;
}

// stb_truetype trusts the table directory; one that points outside the file is refused here.
bool has_sound_table_directory(cr<Bytes> font) {
  // The table count is the two bytes at 4, and a record holds its table's offset at 8 and length
  // at 12. A font with 10 tables needs at least 12 + 10 * 16 = 172 bytes.
  constexpr std::size_t header_size = 12, record_size = 16;
  const auto read = [&](std::size_t at, int bytes) {
    std::uint32_t value = 0;
    // Font files are big-endian, so the bytes 0x01 0x02 give 258.
    for (int i = 0; i < bytes; ++i)
      value = value << 8 | font[at + i];
    return std::size_t{value};
  };
  if (font.size() < header_size)
    return false;
  const std::size_t tables = read(4, 2);
  // This comes before the loop, which would otherwise read records past the end of the data.
  if (header_size + tables * record_size > font.size())
    return false;
  for (std::size_t record = header_size; record < header_size + tables * record_size;
       record += record_size)
    if (read(record + 8, 4) + read(record + 12, 4) > font.size())
      return false;
  return true;
}

constexpr char32_t first_preloaded = 33, last_preloaded = 127;
constexpr int coverage_threshold = 128;

// The sprite is invisible; its width alone matters, as it moves the pen in draw.
Sprite space_sprite(int width) {
  return {Image(width, 1, Pal8::black), Image(width, 1, Sprite::transparent)};
}

// A one-bit glyph is opaque only where it has ink: coverage 127 is left out, 128 is drawn white. A
// smooth glyph is opaque over its whole box, with coverage used as the palette index up to
// grey_end.
Sprite coverage_sprite(const std::uint8_t* coverage, int w, int h, bool one_bit) {
  Sprite sprite(Image(w, h), Image(w, h));
  for (int i = 0; i < sprite.image.size; ++i) {
    if (one_bit) {
      const bool ink = coverage[i] >= coverage_threshold;
      sprite.image[i] = ink ? Pal8::white : Pal8::black;
      sprite.mask[i] = ink ? Sprite::opaque : Sprite::transparent;
    } else {
      sprite.image[i] = std::min<int>(coverage[i], Pal8::grey_end);
      sprite.mask[i] = Sprite::opaque;
    }
  }
  return sprite;
}

} // namespace

Unifont::Unifont() = default;
Unifont::~Unifont() = default;

void Unifont::init(cr<File> file, int height, bool one_bit) {
  ryx::log_debug() << "loading font " << in_quotes(file.path());
  this->one_bit = one_bit;
  _font_data = shared_font_data(file);
  h = height;
  space_w = 1;
  space_h = 1;
  // The old glyphs were made from the former font and size. Pointers that get_glyph returned
  // earlier end here.
  _glyphs.clear();

  // stbtt_InitFont keeps a pointer into the bytes instead of copying them, so _font_data must live
  // as long as this info is used.
  _font_info = std::make_shared<stbtt_fontinfo>();
  if (!has_sound_table_directory(*_font_data) ||
      !stbtt_InitFont(_font_info.get(), _font_data->data(), 0))
    throw ryx::Error("Unifont: stbtt_InitFont error");
  // The scale fits ascent minus descent into h pixels: 1000 font units at a height of 16 give
  // 0.016, so an advance of 500 units becomes 8 pixels.
  _scale = stbtt_ScaleForPixelHeight(_font_info.get(), static_cast<float>(h));

  // The results are dropped because _load_glyph puts them into the cache itself. The call is
  // virtual, so a derived font preloads its own kind of glyph.
  for (char32_t code = first_preloaded; code <= last_preloaded; ++code)
    _load_glyph(code);
}

Shared<Unifont::Glyph> Unifont::_load_glyph(char32_t code) const {
  auto glyph = std::make_shared<Glyph>();
  // stb gives no bitmap for a glyph without ink, so the space is built from its advance width.
  if (code == U' ') {
    int advance = 0;
    stbtt_GetCodepointHMetrics(_font_info.get(), ' ', &advance, nullptr);
    glyph->sprite = space_sprite(static_cast<int>(advance * _scale));
    glyph->offset = {0, -1};
  } else {
    int bitmap_w = 0, bitmap_h = 0, top = 0;
    // stb allocates the bitmap, so the deleter hands it back through stbtt_FreeBitmap on every way
    // out.
    const std::unique_ptr<std::uint8_t, void (*)(std::uint8_t*)> coverage(
        stbtt_GetCodepointBitmap(_font_info.get(), _scale, _scale, static_cast<int>(code),
                                 &bitmap_w, &bitmap_h, nullptr, &top),
        [](std::uint8_t* bitmap) { stbtt_FreeBitmap(bitmap, nullptr); });
    // A failure is not cached, so the next request for this character tries again.
    if (!coverage) {
      ryx::log_debug() << fmt::format("stbtt_GetCodepointBitmap error ({:x})\n",
                                      static_cast<std::uint32_t>(code));
      return {};
    }
    glyph->sprite = coverage_sprite(coverage.get(), bitmap_w, bitmap_h, one_bit);
    glyph->offset = {0, top};
  }
  _glyphs[code] = glyph;
  return glyph;
}

const Unifont::Glyph* Unifont::get_glyph(char32_t code) const {
  if (const auto found = _glyphs.find(code); found != _glyphs.end())
    return found->second.get();
  return _load_glyph(code).get(); // the cache holds it now
}

int Unifont::text_width(cr<utf32> text) const {
  if (text.empty())
    return 1;
  int widest = 0, current = 0;
  for (const char32_t code : text) {
    if (code == U'\n') {
      widest = std::max(widest, current);
      current = 0;
    }
    // With a fixed cell width no glyph is looked up. Otherwise a character without a glyph adds
    // nothing, and glyphs 5 and 7 pixels wide give 6 + 8 + 1 = 15 in the end.
    if (w != 0)
      current += w + space_w;
    else if (const Glyph* glyph = get_glyph(code))
      current += glyph->sprite.image.w + space_w;
  }
  return std::max(widest, current) + 1;
}

void Unifont::draw(Image& dst, Veci pos, cr<utf32> text, blend_pf bf, int optional) const {
  // The pen stands on the baseline, not at the top of the line: for h = 16 it starts 10 pixels
  // below pos.y.
  Veci pen(pos.x, pos.y + h / 2 + 2);
  for (const char32_t code : std::u32string_view(text).substr(0, max_drawn)) {
    if (code == U'\n') {
      pen = {pos.x, pen.y + h + space_h};
    } else if (code == U'\r') {
      pen.x = pos.x;
    } else if (const Glyph* glyph = get_glyph(code)) {
      insert(dst, glyph->sprite, Vec(pen + glyph->offset), bf, optional);
      pen.x += glyph->sprite.image.w + space_w;
    }
  }
}
