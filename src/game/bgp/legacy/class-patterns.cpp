/*
 * Implements backgrounds that take their randomness from the fast generators: a flat fill, rings
 * and character worms. The fill and the worms set their state in init, which their constructors
 * also reach, so a new object can be drawn at once. The worms change only in update, while the
 * ring patterns store nothing and pick new rings in each draw. The constants at the end register
 * the classes by name.
 */
#include "game/bgp/legacy/class-patterns.hpp"

#include <array>

#include "engine/graphic/image/blend.hpp"
#include "engine/graphic/util/draw.hpp"
#include "game/bgp/bgp-registry.hpp"
#include "util/math/random.hpp"

namespace bgp {

void Simple_color::init() { colour = static_cast<int>(rndu_fast() % 223); }

void Simple_color::draw(Image& dst) { dst.fill(colour); }

void Repeated_circles_0::draw(Image& dst) {
  dst.fill(0);
  for (int k = 0; k < 250; ++k) {
    const int r = 1 + 2 * k;
    // Each centre has its own toss, so the two sets differ. Radii are odd, 1 to 499.
    if (rndb_fast() % 2 != 0)
      draw_circle(dst, {100, 160}, r, Pal8::white);
    if (rndb_fast() % 2 != 0)
      draw_circle(dst, {450, 200}, r, Pal8::white);
  }
}

// All the draws come first. A ring whose centre gets a ring of the same radius next is left out:
// that one covers every pixel of it later.
void Repeated_circles_1::draw(Image& dst) {
  dst.fill(Pal8::red_end);
  struct Ring {
    int radius;
    Pal8 colour;
  };
  constexpr int count = 550;
  std::array<Ring, count> from_corner_a, from_corner_b;
  real a = 1, b = 1;
  for (int i = 0; i < count; ++i) {
    from_corner_a[i].colour = static_cast<int>(rndr_fast() * 222);
    from_corner_b[i].colour = static_cast<int>(rndr_fast() * 222);
    // Cutting to whole pixels makes repeats: 3.2 and then 3.9 both give radius 3, and only the
    // second ring is drawn.
    from_corner_a[i].radius = static_cast<int>(a);
    from_corner_b[i].radius = static_cast<int>(b);
    a += rndr_fast() * 1.5f;
    b += rndr_fast() * 1.5f;
  }
  const auto shows = [](cr<std::array<Ring, count>> rings, int i) {
    return i + 1 == count || rings[i + 1].radius != rings[i].radius;
  };
  for (int i = 0; i < count; ++i) {
    if (shows(from_corner_a, i))
      draw_circle(dst, {0, 384}, from_corner_a[i].radius, from_corner_a[i].colour);
    if (shows(from_corner_b, i))
      draw_circle(dst, {512, 0}, from_corner_b[i].radius, from_corner_b[i].colour);
  }
}

void Asci_worms::init() {
  grid.assign(std::size_t{1} * grid_size.x * grid_size.y, ' ');
  worms.assign(worm_count, start);
}

void Asci_worms::update(Delta_time) {
  const auto offset = [] { return static_cast<int>(rndu_fast() % 3) - 1; };
  for (Veci& worm : worms) {
    char& cell = grid.at(std::size_t{1} * worm.y * grid_size.x + worm.x);
    // The code stays within 32..127: a space becomes 33 % 96 + 32 = 65, 'A', then 98, 'b', then 99
    // % 96 + 32 = 35, '#'.
    cell = static_cast<char>((cell + 1) % 96 + 32);
    // The clamps keep the worm inside the grid; outside it, the next grid.at could throw or pick a
    // cell of another row.
    worm.x = std::clamp(worm.x + offset(), 0, grid_size.x - 1);
    worm.y = std::clamp(worm.y + offset(), 0, grid_size.y - 1);
  }
}

void Asci_worms::draw(Image& dst) {
  dst.fill(0);
  if (!font)
    return;
  utf32 text;
  text.reserve(grid.size() + grid_size.y);
  for (int y = 0; y < grid_size.y; ++y) {
    const auto row = grid.begin() + std::ptrdiff_t{y} * grid_size.x;
    text.append(row, row + grid_size.x);
    text += U'\n';
  }
  font->draw(dst, {0, 0}, text, blend_past, 0);
}

// The start must lie inside the grid, as the first update uses it before any clamp.
Asci_worms_2::Asci_worms_2() : Asci_worms({43, 23}, {21, 10}, 2, graphic::font_mono) {}

Asci_worms_3::Asci_worms_3() : Asci_worms({129, 66}, {64, 33}, 4, graphic::microfont_downcase) {}

namespace {

const Registrator<Simple_color> simple_color_registrator("Simple_color");
const Registrator<Empty> empty_registrator("Empty");
const Registrator<Repeated_circles_0> repeated_circles_0_registrator("Repeated_circles_0");
const Registrator<Repeated_circles_1> repeated_circles_1_registrator("Repeated_circles_1");
const Registrator<Asci_worms> asci_worms_registrator("Asci_worms");
const Registrator<Asci_worms_2> asci_worms_2_registrator("Asci_worms_2");
const Registrator<Asci_worms_3> asci_worms_3_registrator("Asci_worms_3");

} // namespace

} // namespace bgp
