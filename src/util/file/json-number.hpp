// Numbers of JSON documents turned into C++ numbers without overflow: the one conversion that
// every reader of an integer or a float setting goes through.
#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "util/file/json-file.hpp"

// The number as T when it is finite and T can hold it (a float becomes an integer by dropping its
// fraction); nothing when it does not fit. A value that is not a number, a boolean among them,
// throws the library's type error "type must be number, but is <type>".
template <class T>
requires std::is_arithmetic_v<T> &&
    (!std::same_as<T, bool>)std::optional<T> checked_number(cr<json> value) {
  if (!value.is_number())
    throw json::type_error::create(302, Str("type must be number, but is ") + value.type_name(),
                                   &value);
  if (value.is_number_integer()) {
    if (value.is_number_unsigned()) {
      const auto number = value.get<std::uint64_t>();
      if constexpr (std::integral<T>)
        return std::in_range<T>(number) ? std::optional<T>(T(number)) : std::nullopt;
      else
        return T(number);
    }
    const auto number = value.get<std::int64_t>();
    if constexpr (std::integral<T>)
      return std::in_range<T>(number) ? std::optional<T>(T(number)) : std::nullopt;
    else
      return T(number);
  }
  const double number = value.get<double>();
  if (!std::isfinite(number))
    return std::nullopt;
  if constexpr (std::integral<T>) {
    // Both bounds are powers of two (or zero), so they are exact as doubles.
    const double whole = std::trunc(number);
    const double below = double(std::numeric_limits<T>::min());
    const double beyond = std::ldexp(1.0, std::numeric_limits<T>::digits);
    return whole >= below && whole < beyond ? std::optional<T>(T(whole)) : std::nullopt;
  } else {
    const double largest = double(std::numeric_limits<T>::max());
    return std::abs(number) <= largest ? std::optional<T>(T(number)) : std::nullopt;
  }
}
