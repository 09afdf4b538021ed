// The bytes of one file together with its name.
#pragma once

#include <string_view>

#include "util/resource.hpp"

class File : public Resource {
public:
  Bytes data;

  File() = default;
  File(Bytes bytes, Str path) : Resource(std::move(path)), data(std::move(bytes)) {}

  std::string_view text() const { return {reinterpret_cast<Cstr>(data.data()), data.size()}; }
};
