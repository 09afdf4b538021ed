// The base of every loadable asset: it carries the asset's name.
#pragma once

#include "util/types.hpp"

class Resource {
public:
  bool generated = false; // made from another asset, not loaded

  Resource() = default;
  explicit Resource(Str path) : _path(std::move(path)) {}
  Resource(const Resource&) = default;
  Resource(Resource&&) = default;
  Resource& operator=(const Resource&) = default;
  Resource& operator=(Resource&&) = default;
  virtual ~Resource() = default;

  cr<Str> path() const { return _path; }
  virtual void set_path(cr<Str> path) { _path = path; }

private:
  Str _path;
};
