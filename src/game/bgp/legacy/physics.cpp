/*
 * Simulates figures in a box and turns the simulation into two background patterns. physics_reset
 * fills a world from its configuration and its seeded generator, physics_step moves the figures
 * and lets overlapping pairs strike, and physics_draw paints the result. Physics_pattern runs step
 * and draw once per call and now and then rebuilds the world from a new seed. For one seed the
 * figures depend on the order in which numbers are taken from the generator, so reordering those
 * calls changes the pictures.
 */
#include "game/bgp/legacy/physics.hpp"

#include <cmath>
#include <numbers>

#include "engine/graphic/canvas.hpp"
#include "game/bgp/pattern-kit.hpp"
#include "util/error.hpp"

namespace bgp {

// Compares squares to avoid a root. The test is strict, so touching circles do not overlap: radii
// 3 and 5 with centres 8 apart give 64 > 64, false.
bool Object_circle::intersects(const Object_base& other) const {
  const auto dx = static_cast<float>(x - other.x), dy = static_cast<float>(y - other.y);
  const auto s = static_cast<float>(size + other.size);
  return s * s > dx * dx + dy * dy;
}

void Object_circle::draw(Image& dst) const {
  const Vec centre(static_cast<real>(x), static_cast<real>(y));
  // Only the drawn radius is cut to whole pixels; intersects uses the full size.
  const auto r = static_cast<int>(size);
  if (filled)
    draw_circle_filled(dst, centre, r, colour);
  else
    draw_circle(dst, centre, r, colour);
}

// Two spans overlap when each begins no later than the other ends. Sides of 4 centred at 0 and 4
// span -2..2 and 2..6, which meet at 2 and count.
bool Object_square::intersects(const Object_base& other) const {
  const double left = x - size / 2, other_left = other.x - other.size / 2;
  const double top = y - size / 2, other_top = other.y - other.size / 2;
  return other_left <= left + size && left <= other_left + other.size && other_top <= top + size &&
         top <= other_top + other.size;
}

void Object_square::draw(Image& dst) const {
  const Rect square(x - size / 2, y - size / 2, size, size);
  if (filled)
    draw_rect_filled(dst, square, colour, blend_past);
  else
    draw_rect_plain(dst, square, colour);
}

// Must run before physics_reset, which takes its numbers from this generator; the same seed and
// configuration give the same figures again.
void Physics_world::seed(std::uint32_t seed) {
  generator =
      Xorshift128::from_xyzw(979'977 ^ seed, 345'543 ^ seed, 789'012 ^ seed, 123'456 ^ seed);
}

namespace {

// A share of the next value in steps of 1/100000, in [0, 1).
double next_share(Physics_world& world) {
  // For example, 1'234'567 leaves 34'567, a share of 0.34567.
  return std::fmod(static_cast<double>(world.generator.next()), 100'000) / 100'000;
}

// An empty range draws nothing.
double xs_real(Physics_world& world, double min, double max) {
  // As no number is taken here, opening up a fixed range shifts all later values of the same seed.
  if (min == max)
    return min;
  return min + next_share(world) * (max - min);
}

Pal8 figure_colour(std::int32_t color) {
  switch (color) {
    case 1: return Pal8::red_end;
    case 2: return Pal8::white;
    default: throw ryx::Error("unknown color type");
  }
}

// Treats x and y as separate one-dimensional collisions and keeps the momentum along each. Only
// velocities change, not positions. The masses must not sum to zero.
void strike(Object_base& a, Object_base& b, std::int32_t impact) {
  const double ma = a.mass, mb = b.mass, sum = ma + mb;
  const auto elastic = [&](double& va, double& vb) {
    // Held in new_a because the line for vb still needs the old va. Masses 10 and 30 with
    // velocities 4 and 0 give -2 and 2; the inelastic case gives both 1.
    const double new_a = ((ma - mb) * va + 2 * mb * vb) / sum;
    vb = (2 * ma * va + (mb - ma) * vb) / sum;
    va = new_a;
  };
  const auto inelastic = [&](double& va, double& vb) { va = vb = (ma * va + mb * vb) / sum; };
  switch (impact) {
    case 1: elastic(a.vx, b.vx), elastic(a.vy, b.vy); return;
    case 2: inelastic(a.vx, b.vx), inelastic(a.vy, b.vy); return;
    default: throw ryx::Error("unknown impact type");
  }
}

// Bounces one coordinate back into [0, side).
void bounce(double& at, double& velocity, double side) {
  if (at < 0) {
    at = 0;
    velocity = -velocity;
  } else if (at >= side) {
    // The range excludes side itself, so the last whole pixel is the place to return to.
    at = side - 1;
    velocity = -velocity;
  }
}

} // namespace

Vec_base<double> physics_random_pos(Physics_world& world) {
  switch (world.config.bound) {
    case 0: throw ryx::Error("need impl");
    case 1: break;
    default: throw ryx::Error("unknown bound type");
  }
  // Shares lie below 1, so the result stays below side. A zero side takes no number from the
  // generator.
  const auto within = [&](int side) {
    return side == 0 ? 0 : static_cast<int>(next_share(world) * side);
  };
  const int y = within(graphic::height);
  const int x = within(graphic::width);
  return {x, y};
}

void physics_reset(Physics_world& world) {
  world.figures.clear();
  const Physics_config& config = world.config;
  std::uint32_t count = config.count_min;
  // Both limits can occur: 70 and 120 give 70 + next % 51. count_max must not be below count_min,
  // or the unsigned range wraps.
  if (config.count_max != config.count_min)
    count += world.generator.next() % (config.count_max + 1 - config.count_min);
  for (std::uint32_t i = 0; i < count; ++i) {
    const double mass = std::trunc(xs_real(world, config.mass_min, config.mass_max));
    // Size follows mass. With red_rings a mass of 20 gives t = 0.5 and size 3 + 0.5 * 8 = 7. The
    // lightest, 10, gives 5, so size_min itself is not reached. mass_max must not be zero.
    const double t = mass / config.mass_max;
    if (config.figure != 0 && config.figure != 1)
      throw ryx::Error("unknown figure");
    const double size = config.size_min + t * (config.size_max - config.size_min);
    const double speed = std::trunc(xs_real(world, config.speed_min, config.speed_max));
    const auto degrees = static_cast<int>(next_share(world) * 360);
    const double angle = degrees * std::numbers::pi / 180;
    const Vec_base<double> at = physics_random_pos(world);
    const Pal8 colour = figure_colour(config.color);
    const double vx = speed * std::cos(angle), vy = speed * std::sin(angle);
    if (config.figure == 0)
      world.figures.push_back(
          std::make_unique<Object_circle>(mass, at.x, at.y, vx, vy, colour, config.filled, size));
    else
      world.figures.push_back(
          std::make_unique<Object_square>(mass, at.x, at.y, vx, vy, colour, config.filled, size));
  }
}

void physics_step(Physics_world& world) {
  const Physics_config& config = world.config;
  for (const Unique<Object_base>& figure : world.figures) {
    figure->x += figure->vx / 60;
    figure->y += figure->vy / 60;
    if (config.bound != 1)
      throw ryx::Error("need impl");
    bounce(figure->x, figure->vx, graphic::width);
    bounce(figure->y, figure->vy, graphic::height);
  }
  if (config.impact != 0 && world.figures.size() >= 2) {
    // Visits each pair once. Strikes leave positions alone, so the overlaps stay the same during
    // the loop, but later pairs see velocities already changed by earlier ones. A pair that still
    // overlaps at the next step is struck again. The cost grows with the square of the count: 400
    // figures make 79'800 pairs.
    for (std::size_t i = 0; i < world.figures.size(); ++i)
      for (std::size_t j = i + 1; j < world.figures.size(); ++j)
        if (world.figures[i]->intersects(*world.figures[j]))
          strike(*world.figures[i], *world.figures[j], config.impact);
  }
  if (config.reserved_flag_a || config.reserved_value != 0 || config.reserved_flag_b)
    throw ryx::Error("need impl");
}

void physics_draw(Physics_world& world, Image& dst) {
  dst.fill(world.config.background);
  for (const Unique<Object_base>& figure : world.figures)
    figure->draw(dst);
  if (world.config.resize != 1)
    throw ryx::Error("need impl for resizes");
}

namespace {

// Every `period` drawn frames the world is built again from a seed that moves on; the seed is
// kept in the pattern's configuration.
class Physics_pattern {
public:
  Physics_pattern(cr<Physics_config> config, std::uint32_t period)
      : config(config), period(period) {
    rebuild();
  }

  void draw(Image& dst) {
    physics_step(world);
    physics_draw(world, dst);
    const std::uint32_t before = drawn++;
    // The first call has before = 0 and so also rebuilds: the seed goes from 97'997 to 97'998.
    // With a period of 433 the next rebuild follows the 434th call and adds 434. Rebuilding after
    // drawing means the new world shows from the next call. period must not be zero.
    if (before % period == 0) {
      config.seed += before + 1;
      rebuild();
    }
  }

private:
  Physics_config config;
  std::uint32_t period;
  std::uint32_t drawn = 0;
  Physics_world world;

  // The configuration and the seed must both be in place before physics_reset reads them.
  void rebuild() {
    world.config = config;
    world.seed(config.seed);
    physics_reset(world);
  }
};

constexpr Physics_config red_rings{.bound = 1,
                                   .figure = 0,
                                   .color = 1,
                                   .impact = 1,
                                   .filled = false,
                                   .mass_min = 10,
                                   .mass_max = 40,
                                   .size_min = 3,
                                   .size_max = 11,
                                   .speed_min = 12,
                                   .speed_max = 360,
                                   .count_min = 70,
                                   .count_max = 120,
                                   .resize = 1,
                                   .background = 0,
                                   .seed = 97'997};

// Masses are 1, 2 or 3, so sizes are 2.5, 4 or 5.5. Inelastic strikes give overlapping dots one
// shared velocity, so they travel on together until an edge or another strike parts them.
constexpr Physics_config white_dots{.bound = 1,
                                    .figure = 0,
                                    .color = 2,
                                    .impact = 2,
                                    .filled = true,
                                    .mass_min = 1,
                                    .mass_max = 4,
                                    .size_min = 1,
                                    .size_max = 7,
                                    .speed_min = 60,
                                    .speed_max = 600,
                                    .count_min = 200,
                                    .count_max = 400,
                                    .resize = 1,
                                    .background = 0,
                                    .seed = 97'997};

// The frame number is ignored: the world moves one step per call.
void bgp_physics_1(Image& dst, int) {
  static Pattern_state<Physics_pattern> pattern;
  pattern.get([] { return Physics_pattern(red_rings, 433); }).draw(dst);
}

void bgp_physics_2(Image& dst, int) {
  static Pattern_state<Physics_pattern> pattern;
  pattern.get([] { return Physics_pattern(white_dots, 300); }).draw(dst);
}

RYX_BGP_FUNCTION(bgp_physics_1);
RYX_BGP_FUNCTION(bgp_physics_2);

} // namespace

} // namespace bgp
