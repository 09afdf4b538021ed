// GoogleTest with the checks and printers that all tests share.
#pragma once

#include <gmock/gmock.h>

#include "util/error.hpp"
#include "util/math/rect.hpp"

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;
using testing::UnorderedElementsAre;

// The message of the ryx::Error that the action throws.
Str error_of(auto action) {
  try {
    action();
  } catch (const ryx::Error& error) {
    return error.message();
  }
  return "(nothing thrown)";
}

// Whether the text holds all the parts, each after the one before.
inline testing::AssertionResult has_in_order(cr<Str> text, cr<Strs> parts) {
  std::size_t at = 0;
  for (cr<Str> part : parts) {
    at = text.find(part, at);
    if (at == Str::npos)
      return testing::AssertionFailure() << "no \"" << part << "\" in its place in:\n" << text;
    at += part.size();
  }
  return testing::AssertionSuccess();
}

template <class T>
void PrintTo(const Vec_base<T>& v, std::ostream* out) {
  *out << '(' << v.x << ", " << v.y << ')';
}

template <class T>
void PrintTo(const Rect_base<T>& r, std::ostream* out) {
  *out << '(' << r.x << ", " << r.y << ", " << r.w << " x " << r.h << ')';
}
