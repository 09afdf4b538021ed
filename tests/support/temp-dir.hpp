// A scratch directory that is removed with its object, by the process that made it: a child that
// exits in a death test leaves the folders of a program-wide object alone.
#pragma once

#include <sys/types.h>

#include "util/types.hpp"

class Temp_dir : Non_copyable {
public:
  Temp_dir();
  ~Temp_dir();

  // The path of an entry; without a name, the directory itself with a trailing "/".
  Str path(cr<Str> name = "") const { return _root + name; }

  // Creates the folders on the way and returns the file's path.
  Str write(cr<Str> name, cr<Str> text) const;
  Str read(cr<Str> name) const;

private:
  Str _root;
  pid_t _owner;
};
