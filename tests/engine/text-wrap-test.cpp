/*
 * Runs draw_text_wrapped with a font of fixed metrics and inspects the string, position and blend
 * function it passes on to the font. At ten pixels a character the breaks can be worked out by
 * hand: a box 60 wide holds six characters.
 */
#include "engine/graphic/font/text-wrap.hpp"

#include "engine/graphic/image/blend.hpp"
#include "support/checks.hpp"

namespace {

// Ten pixels a character and a line; remembers what it was asked to draw.
struct Spy_font : Font_base {
  // Mutable because draw is const and still has to record its call.
  mutable std::vector<std::tuple<Veci, utf32, blend_pf>> drawn;

  Spy_font() {
    w = 10;
    h = 10;
    space_h = 1;
  }
  int text_width(cr<utf32> text) const override {
    std::size_t longest = 0, current = 0;
    // A newline sets the current run back to 0, so the longest line decides: "ab\nc" is 20 wide.
    for (const char32_t c : text)
      longest = std::max(longest, c == U'\n' ? current = 0 : ++current);
    return static_cast<int>(longest) * w;
  }
  void draw(Image&, Veci pos, cr<utf32> text, blend_pf bf, int) const override {
    drawn.emplace_back(pos, text, bf);
  }
  bool is_mono() const override { return true; }
};

struct Case {
  utf32 text;
  Rect box;
  Veci offset;
  utf32 output;
};

TEST(draw_text_wrapped, breaks_at_spaces_and_cuts_what_does_not_fit) {
  // Words come out with one space behind them, whatever the gap was. A word wider than the box is
  // moved to a new line but not split, and "..." replaces what has no room below. The offset of
  // -10 narrows the line as well.
  const Case cases[]{
      {U"ab cd ef", {0, 0, 60, 100}, {}, U"ab cd \nef "},
      {U"a   b", {0, 0, 60, 100}, {}, U"a b "},
      {U"abcdef gh", {0, 0, 30, 100}, {}, U"\nabcdef \ngh "},
      {U"aa bb cc dd", {0, 0, 30, 25}, {}, U"aa \nbb ..."},
      {U"hello world", {0, 0, 100, 5}, {}, U"..."},
      {U"ab cd", {0, 0, 30, 100}, {-10, 0}, U"\nab \ncd "},
      {U"a\nb c", {0, 0, 100, 100}, {}, U"a\nb c "},
  };
  for (const auto& [text, box, offset, output] : cases) {
    Image image;
    Spy_font font;
    draw_text_wrapped(image, text, font, box, offset);
    ASSERT_EQ(font.drawn.size(), 1u);
    EXPECT_EQ(std::get<utf32>(font.drawn[0]), output) << text.size();
  }
}

TEST(draw_text_wrapped, starts_at_the_corner_plus_the_offset_and_pastes) {
  Image image;
  Spy_font font;
  draw_text_wrapped(image, U"a", font, {10.7f, 20.2f, 100, 100}, {3, -4});
  ASSERT_EQ(font.drawn.size(), 1u);
  // Fractions are cut off: 10.7 + 3 gives 13 and 20.2 - 4 gives 16.
  EXPECT_EQ(std::get<Veci>(font.drawn[0]), Veci(13, 16));
  EXPECT_EQ(std::get<blend_pf>(font.drawn[0]), &blend_past);
}

TEST(draw_text_wrapped, draws_nothing_without_text_or_room) {
  // An offset can use up the room: 10.5 - 10 leaves half a pixel of width, and -100 takes the
  // whole height.
  const std::tuple<utf32, Rect, Veci> cases[]{
      {U"", {0, 0, 100, 100}, {}},
      {U"a", {5, 5, 0, 0}, {}},
      {U"a", {0, 0, 10.5f, 100}, {10, 0}},
      {U"a", {0, 0, 100, 100}, {0, -100}},
  };
  for (const auto& [text, box, offset] : cases) {
    Image image;
    Spy_font font;
    draw_text_wrapped(image, text, font, box, offset);
    EXPECT_THAT(font.drawn, IsEmpty()) << box.w << ' ' << offset.x;
  }
}

} // namespace
