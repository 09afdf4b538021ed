// 2D vectors and the geometry helpers on them.
#pragma once

#include <cmath>
#include <span>
#include <type_traits>

#include "util/types.hpp"

template <class T>
struct Vec_base {
  T x{};
  T y{};

  constexpr Vec_base() = default;

  // Takes any numbers, so integer sizes and float positions mix without casts.
  template <class X, class Y>
  requires std::is_arithmetic_v<X> && std::is_arithmetic_v<Y>
  constexpr Vec_base(X x, Y y) : x(static_cast<T>(x)), y(static_cast<T>(y)) {}

  // Float to integer truncates toward zero.
  template <class U>
  constexpr explicit Vec_base(Vec_base<U> other) : Vec_base(other.x, other.y) {}

  constexpr bool operator==(const Vec_base&) const = default;

  constexpr Vec_base operator-() const { return {-x, -y}; }
  constexpr Vec_base operator+(Vec_base other) const { return {x + other.x, y + other.y}; }
  constexpr Vec_base operator-(Vec_base other) const { return {x - other.x, y - other.y}; }
  constexpr Vec_base operator*(T factor) const { return {x * factor, y * factor}; }
  constexpr Vec_base operator/(T divisor) const { return {x / divisor, y / divisor}; }

  constexpr Vec_base& operator+=(Vec_base other) { return *this = *this + other; }
  constexpr Vec_base& operator-=(Vec_base other) { return *this = *this - other; }
  constexpr Vec_base& operator*=(T factor) { return *this = *this * factor; }
  constexpr Vec_base& operator/=(T divisor) { return *this = *this / divisor; }
};

using Vec = Vec_base<real>;
using Veci = Vec_base<int>;

constexpr real dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }

inline real length(Vec v) { return std::sqrt(dot(v, v)); }

inline Vec vec_floor(Vec v) { return {std::floor(v.x), std::floor(v.y)}; }

// The unit vector of (x, y); (0, 0) stays (0, 0).
Vec normalize_stable(real x, real y);

// The point of the Minkowski difference a - b that lies farthest along the direction.
// Neither list may be empty.
Vec minkowski_support(std::span<const Vec> a, std::span<const Vec> b, Vec direction);
