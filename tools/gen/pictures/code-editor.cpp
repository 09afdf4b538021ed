// A dark code editor window: title bar, line-number gutter, the source coloured by a small C++
// tokenizer (keywords and literals red, comments dim), a current line and a status bar.
#include <algorithm>
#include <array>
#include <string_view>

#include "engine/graphic/font/unifont-mono.hpp"
#include "engine/graphic/image/blend.hpp"
#include "engine/graphic/util/draw.hpp"
#include "paintings.hpp"
#include "util/error.hpp"
#include "util/text.hpp"
#include "util/unicode.hpp"

namespace {

// The text starts at x = 44 + 6 = 50, which leaves six pixels between the gutter's edge and the
// code.
constexpr int title_h = 20, status_h = 16, line_h = 16, gutter_w = 44, text_x = gutter_w + 6;
constexpr int first_line_y = title_h + 2;
// Counted from zero, so 6 is the seventh row, four below the marker, which normally sits in row 2.
constexpr int current_row = 6; // of the lines shown

// Greys and reds of the palette.
namespace colour {
constexpr Pal8 background = 14, gutter = 22, gutter_rule = 40, line_number = 80, current_line = 24,
               current_number = 170, title_bar = 48, title_text = 205, status_bar = 236,
               status_text = 255, plain = 168, punctuation = 120, comment = 92, keyword = 252,
               type = 198, literal = 243, preprocessor = 233, cursor = 222;
} // namespace colour

// Searched linearly, so the order is free, but the stated size has to grow with the list or extra
// words won't compile.
constexpr std::array<std::string_view, 41> keywords{
    "auto",      "bool",      "break",   "case",    "char",     "class",    "const",
    "constexpr", "continue",  "default", "delete",  "do",       "double",   "else",
    "enum",      "explicit",  "false",   "float",   "for",      "if",       "inline",
    "int",       "namespace", "new",     "nullptr", "operator", "override", "private",
    "public",    "return",    "static",  "struct",  "switch",   "template", "this",
    "true",      "typename",  "using",   "virtual", "void",     "while"};

// Plain range tests work for a negative char too, where std::isalnum would be undefined. Bytes of
// multi-byte UTF-8 characters don't count as word characters.
bool is_word_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// The colour of every byte of a line; `in_comment` carries a block comment across lines.
std::vector<Pal8> colours_of(std::string_view line, bool& in_comment) {
  std::vector<Pal8> colours(line.size(), colour::plain);
  // Paints the half-open range [from, to). The end is clamped to the line, so callers may pass
  // npos or a position past the end; `from` has to lie within the line.
  const auto paint = [&](std::size_t from, std::size_t to, Pal8 c) {
    std::fill(colours.begin() + static_cast<std::ptrdiff_t>(from),
              colours.begin() + static_cast<std::ptrdiff_t>(std::min(to, line.size())), c);
  };
  const std::size_t first = line.find_first_not_of(' ');
  // A '#' inside a running block comment is comment text, hence the test of `in_comment`. The
  // directive's name ends at a space, '<' or quote, and the rest of the line counts as a literal;
  // a bare #else has no such end and is painted whole.
  if (!in_comment && first != std::string_view::npos && line[first] == '#') {
    const std::size_t end = line.find_first_of(" <\"", first);
    paint(first, end, colour::preprocessor);
    if (end != std::string_view::npos)
      paint(end, line.size(), colour::literal);
    return colours;
  }
  std::size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (in_comment) {
      const std::size_t end = line.find("*/", i);
      const std::size_t stop = end == std::string_view::npos ? line.size() : end + 2;
      paint(i, stop, colour::comment);
      // Without a closing mark the rest of the line is comment and the state stays set for the
      // next line.
      in_comment = end == std::string_view::npos;
      i = stop;
    } else if (line.substr(i, 2) == "//") {
      paint(i, line.size(), colour::comment);
      break;
    } else if (line.substr(i, 2) == "/*") {
      // `i` stays put on purpose: the next pass enters the comment branch and paints the opening
      // mark along with the text.
      in_comment = true;
    } else if (c == '"' || c == '\'') {
      std::size_t end = i + 1;
      // A backslash skips the character after it, so an escaped quote doesn't end the literal. An
      // unclosed literal runs to the end of the line, where paint clamps it and the outer loop
      // stops.
      while (end < line.size() && line[end] != c)
        end += line[end] == '\\' ? 2 : 1;
      paint(i, end + 1, colour::literal);
      i = end + 1;
    } else if (is_word_char(c)) {
      const bool number = c >= '0' && c <= '9';
      std::size_t end = i;
      // A token that starts with a digit also takes in separators and dots, so 1'000 and 0.5f are
      // one literal each. A digit within a name, as in x2, stays part of the name.
      while (end < line.size() &&
             (is_word_char(line[end]) || (number && (line[end] == '\'' || line[end] == '.'))))
        ++end;
      const std::string_view word = line.substr(i, end - i);
      if (number)
        paint(i, end, colour::literal);
      else if (std::ranges::find(keywords, word) != keywords.end())
        paint(i, end, colour::keyword);
      else if (c >= 'A' && c <= 'Z')
        paint(i, end, colour::type);
      i = end;
    } else {
      if (c != ' ')
        paint(i, i + 1, colour::punctuation);
      ++i;
    }
  }
  return colours;
}

// The views point into `text` and own nothing, so it must outlive them. Blank lines are kept,
// which keeps indices in step with line numbers, while a final newline adds no extra line:
// "a\n\nb\n" gives "a", "" and "b".
std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.push_back(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
  }
  return lines;
}

// The index of the one line that holds the picture's marker comment.
std::size_t marked_line(cr<std::vector<std::string_view>> lines, cr<Str> path, cr<Str> title) {
  const Str marker = "// Shown in the code picture \"" + title + "\".";
  std::vector<std::size_t> found;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].find(marker) != std::string_view::npos)
      found.push_back(i);
  if (found.size() != 1)
    throw ryx::Error(in_quotes(path) + " needs the line " + in_quotes(marker) + " once, has it " +
                     std::to_string(found.size()) + " times");
  return found.front();
}

// Text drawn in one colour: the glyph's opaque pixels take the colour passed as `optional`.
Pal8 in_colour(Pal8, Pal8, int colour) { return colour; }

void write(cr<Font_base> font, Image& dst, int x, int y, std::string_view text, Pal8 c) {
  font.draw(dst, {x, y}, to_utf32(Str(text)), in_colour, c);
}

// Runs of one colour, so each run is one draw at the column where it starts.
void write_coloured(cr<Font_base> font, Image& dst, int y, std::string_view line,
                    cr<std::vector<Pal8>> colours, int cell_w) {
  std::size_t start = 0;
  // Runs one step past the last character to flush the final run; the size test comes first so
  // that colours[i] isn't read there. For "int x" it draws "int" at x = 50, then " x" at 50 + 3 *
  // 8 = 74. An empty line draws nothing.
  for (std::size_t i = 1; i <= line.size(); ++i)
    if (i == line.size() || colours[i] != colours[start]) {
      write(font, dst, text_x + static_cast<int>(start) * cell_w, y, line.substr(start, i - start),
            colours[start]);
      start = i;
    }
}

void fill(Image& dst, int x, int y, int w, int h, Pal8 c) {
  draw_rect_filled(dst, Rect(x, y, w, h), c, blend_past);
}

} // namespace

Image paint_code_editor(cr<File> font_file, cr<File> source, cr<Str> title) {
  const std::vector<std::string_view> lines = lines_of(source.text());
  const std::size_t marked = marked_line(lines, source.path(), title);
  // Puts the marker on the third row. The test keeps the unsigned subtraction from wrapping when
  // the marker is in the first two lines.
  const std::size_t top = marked >= 2 ? marked - 2 : 0;

  constexpr int cell_w = 8; // Unifont's own cell
  const auto font = std::make_unique<Unifont_mono>(cell_w);
  font->init(font_file, line_h, true);
  font->space_w = 0;

  Image picture(picture_w, picture_h, colour::background);

  fill(picture, 0, title_h, gutter_w, picture_h - title_h, colour::gutter);
  fill(picture, gutter_w, title_h, 1, picture_h - title_h, colour::gutter_rule);
  bool in_comment = false;
  // The lines above the window are tokenized only for their effect on `in_comment`, so a block
  // comment opened earlier still colours the first row shown.
  for (std::size_t i = 0; i < top; ++i)
    colours_of(lines[i], in_comment);
  // Rounds down to whole rows, (384 - 22 - 16) / 16 = 21, so the status bar cuts none of them.
  const int rows = (picture_h - first_line_y - status_h) / line_h;
  for (int row = 0; row < rows && top + row < lines.size(); ++row) {
    const std::size_t index = top + row;
    const int y = first_line_y + row * line_h;
    const bool current = row == current_row;
    if (current) {
      // The highlight goes down before the number and code, which would otherwise be covered. The
      // second strip starts one pixel later to spare the gutter's rule.
      fill(picture, 0, y, gutter_w, line_h, colour::current_line + 6);
      fill(picture, gutter_w + 1, y, picture_w - gutter_w - 1, line_h, colour::current_line);
    }
    const Str number = std::to_string(index + 1);
    // Right-aligned six pixels from the gutter's edge: a three-digit number starts at 44 - 6 - 24
    // = 14.
    write(*font, picture, gutter_w - 6 - cell_w * static_cast<int>(number.size()), y, number,
          current ? colour::current_number : colour::line_number);
    write_coloured(*font, picture, y, lines[index], colours_of(lines[index], in_comment), cell_w);
    if (current) {
      // On a blank line the search gives npos, and the minimum puts the cursor at the line's end
      // instead.
      const std::size_t indent = std::min(lines[index].find_first_not_of(' '), lines[index].size());
      fill(picture, text_x + static_cast<int>(indent) * cell_w, y + 1, 2, line_h - 2,
           colour::cursor);
    }
  }

  fill(picture, 0, 0, picture_w, title_h, colour::title_bar);
  fill(picture, 0, title_h - 1, picture_w, 1, colour::gutter_rule);
  const utf32 title_text = to_utf32(title);
  font->draw(picture, {(picture_w - font->text_width(title_text)) / 2, 2}, title_text, in_colour,
             colour::title_text);
  for (int button = 0; button < 3; ++button)
    draw_circle_filled(picture, {static_cast<real>(picture_w - 14 - 18 * button), 10}, 5,
                       button == 0 ? Pal8(250) : Pal8(110));

  const int status_y = picture_h - status_h;
  fill(picture, 0, status_y, picture_w, status_h, colour::status_bar);
  // Matches the gutter number of the highlighted row: with `top` at 38 both say 45.
  const Str position = "Ln " + std::to_string(top + current_row + 1) + "  UTF-8  C++";
  // With no slash in the path, npos + 1 wraps to 0 and the whole path is shown.
  write(*font, picture, 6, status_y, source.path().substr(source.path().rfind('/') + 1),
        colour::status_text);
  write(*font, picture, picture_w - 6 - cell_w * static_cast<int>(position.size()), status_y,
        position, colour::status_text);
  return picture;
}
