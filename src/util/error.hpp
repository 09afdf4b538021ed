// The one exception type of the program: a message and the place of the throw.
#pragma once

#include <exception>

#include "util/source-location.hpp"
#include "util/types.hpp"

namespace ryx {

class Error : public std::exception {
public:
  explicit Error(cr<Str> message, Source_location where = Source_location::current());
  Error(cr<Str> message, cr<Str> location);

  // "in <location>: <message>"
  Cstr what() const noexcept override { return _text.c_str(); }
  cr<Str> message() const { return _message; }

private:
  Str _message;
  Str _text;
};

} // namespace ryx
