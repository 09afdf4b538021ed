/*
 * Hands out one function-local static list, so the returned reference stays good until static
 * objects are destroyed at exit.
 */
#include "port/host/title-variants.hpp"

cr<Strs> title_variants() {
  static const Strs variants{
      "R.Y.X",     "RYX",        "R Y X",         "r.y.x",          "R.Y.X.",
      "[ R.Y.X ]", "-= RYX =-",  "R.Y.X: shoot!", "R . Y . X",      "RYX (dodge this)",
      "Р.У.Х",     "R.Y.X ~ v0", "<<< R.Y.X >>>", "R.Y.X - 8 bits", "ryx",
  };
  return variants;
}
