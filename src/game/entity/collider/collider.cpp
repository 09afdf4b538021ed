/*
 * Maps resolver names to functions that build them; make_collider searches this table and calls
 * the match, so each call returns a new resolver with its own state.
 */
#include "game/entity/collider/collider.hpp"

#include <stdexcept>

#include "engine/graphic/canvas.hpp"
#include "game/entity/collider/collider-2d-tree.hpp"
#include "game/entity/collider/collider-experimental.hpp"
#include "game/entity/collider/collider-grid.hpp"
#include "game/entity/collider/collider-qtree.hpp"
#include "game/entity/collider/collider-simple.hpp"

namespace {

// The constructor arguments are template arguments, so that every instance is a plain function
// without parameters and fits the table's function pointer.
template <class T, auto... args>
Shared<Collider> make() {
  return std::make_shared<T>(args...);
}

Shared<Collider> make_qtree() {
  // At most 7 levels below the root, and a leaf splits when a second candidate arrives.
  return std::make_shared<Collider_qtree>(7, 1, graphic::width, graphic::height);
}

} // namespace

const std::array<Collider_maker, 7> collider_makers{{
    {"empty", make<Collider_empty>},
    {"simple", make<Collider_simple>},
    {"experimental", make<Collider_experimental>},
    {"experimental-2", make<Collider_experimental_2>},
    {"qtree", make_qtree},
    {"grid", make<Collider_grid, 26>},
    {"2d-tree", make<Collider_2d_tree, 6>},
}};

Shared<Collider> make_collider(cr<Str> name) {
  for (cr<Collider_maker> maker : collider_makers)
    if (name == maker.name)
      return maker.make();
  // The unknown name becomes the exception's message.
  throw std::out_of_range(name);
}
