// The backgrounds that are classes of their own: a flat grey, no drawing at all, two sets of
// random rings, and text worms that walk a grid of characters and change what they pass over.
#pragma once

#include "engine/graphic/font/font-list.hpp"
#include "game/bgp/bgp.hpp"

namespace bgp {

// One grey of 0..222, chosen when made.
class Simple_color : public Bgp {
public:
  Simple_color() { init(); }
  void init() override;
  void draw(Image& dst) override;

  Pal8 colour;
};

// Leaves the image as it is.
class Empty : public Bgp {
public:
  void draw(Image&) override {}
};

// A random half of 2 x 250 white rings around two fixed centres, new every frame.
class Repeated_circles_0 : public Bgp {
public:
  void draw(Image& dst) override;
};

// Two fans of random grey rings from the bottom-left and top-right corners on red.
class Repeated_circles_1 : public Bgp {
public:
  void draw(Image& dst) override;
};

// Worms that start in one cell of a text grid and step every character they visit.
// Without its font a worms pattern draws black.
class Asci_worms : public Bgp {
public:
  Asci_worms() : Asci_worms({65, 23}, {32, 10}, 3, graphic::font) {}
  void init() override;
  void update(Delta_time dt) override; // one step per call, whatever dt
  void draw(Image& dst) override;

  Veci grid_size;
  Veci start;
  int worm_count;
  const Unique<Font_base>& font; // one of the global fonts, read at each draw
  std::vector<char> grid;        // row by row
  std::vector<Veci> worms;

protected:
  Asci_worms(Veci grid_size, Veci start, int worm_count, const Unique<Font_base>& font)
      : grid_size(grid_size), start(start), worm_count(worm_count), font(font) {
    init();
  }
};

class Asci_worms_2 : public Asci_worms {
public:
  Asci_worms_2();
};

class Asci_worms_3 : public Asci_worms {
public:
  Asci_worms_3();
};

} // namespace bgp
