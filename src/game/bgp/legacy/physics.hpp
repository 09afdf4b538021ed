// A box of circles or squares that bounce off the canvas edges and strike each other:
// the figures, the ranges they are drawn from, and the world that moves and draws them.
#pragma once

#include "engine/graphic/image/image.hpp"
#include "util/math/xorshift.hpp"

namespace bgp {

class Object_base {
public:
  double mass = 0;
  double x = 0, y = 0;   // centre, canvas pixels
  double vx = 0, vy = 0; // pixels a second
  Pal8 colour = Pal8::black;
  bool filled = false;
  double size = 0; // radius of a circle, side of a square

  Object_base(double mass, double x, double y, double vx, double vy, Pal8 colour, bool filled,
              double size)
      : mass(mass), x(x), y(y), vx(vx), vy(vy), colour(colour), filled(filled), size(size) {}
  virtual ~Object_base() = default;

  virtual bool intersects(const Object_base& other) const = 0;
  virtual void draw(Image& dst) const = 0;
};

// Overlaps another figure taken as a circle of its size.
class Object_circle : public Object_base {
public:
  using Object_base::Object_base;
  bool intersects(const Object_base& other) const override;
  void draw(Image& dst) const override;
};

// Axis-aligned, centred on (x, y); touching counts as overlapping.
class Object_square : public Object_base {
public:
  using Object_base::Object_base;
  bool intersects(const Object_base& other) const override;
  void draw(Image& dst) const override;
};

struct Physics_config {
  std::int32_t bound = 1;  // 0 none (not built), 1 bounce inside the canvas
  std::int32_t figure = 0; // 0 circle, 1 square
  std::int32_t color = 1;  // 1 red (254), 2 white (255)
  std::int32_t impact = 0; // 0 none, 1 elastic, 2 inelastic
  bool reserved_flag_a = false;
  double reserved_value = 0;
  bool reserved_flag_b = false;
  bool filled = false;
  double mass_min = 1, mass_max = 1;
  double size_min = 1, size_max = 1;
  double speed_min = 0, speed_max = 0;
  std::uint32_t count_min = 0, count_max = 0;
  std::int32_t resize = 1; // only 1 is built
  Pal8 background = Pal8::black;
  std::uint32_t seed = 97'997;
};

struct Physics_world {
  Physics_config config;
  std::vector<Unique<Object_base>> figures;
  Xorshift128 generator;

  // The generator from (979977 ^ seed, 345543 ^ seed, 789012 ^ seed, 123456 ^ seed).
  void seed(std::uint32_t seed);
};

// Kinds the configuration names but nothing builds throw ryx::Error.
void physics_reset(Physics_world& world); // new figures from the generator
void physics_step(Physics_world& world);  // 1/60 s: moves, bounces, strikes
void physics_draw(Physics_world& world, Image& dst);
// A whole pixel of the canvas, y drawn before x.
Vec_base<double> physics_random_pos(Physics_world& world);

} // namespace bgp
