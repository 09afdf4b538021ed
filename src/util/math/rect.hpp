// Axis-aligned rectangles: the top-left corner and the size.
#pragma once

#include "util/math/vec.hpp"

template <class T>
struct Rect_base {
  T x{};
  T y{};
  T w{};
  T h{};

  constexpr Rect_base() = default;
  constexpr Rect_base(Vec_base<T> pos, Vec_base<T> size)
      : x(pos.x), y(pos.y), w(size.x), h(size.y) {}
  constexpr Rect_base(auto x, auto y, auto w, auto h) : Rect_base({x, y}, {w, h}) {}

  constexpr bool operator==(const Rect_base&) const = default;

  constexpr Vec_base<T> pos() const { return {x, y}; }
  constexpr Vec_base<T> size() const { return {w, h}; }
};

// Whether the two share a point, edges included.
template <class T>
constexpr bool touches(const Rect_base<T>& a, const Rect_base<T>& b) {
  return b.x <= a.x + a.w && a.x <= b.x + b.w && b.y <= a.y + a.h && a.y <= b.y + b.h;
}

using Rect = Rect_base<real>;
using Recti = Rect_base<int>;
