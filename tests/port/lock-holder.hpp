// Another process that holds an instance lock until it is killed.
#pragma once

#include "util/types.hpp"

class Lock_holder : Non_copyable {
public:
  // Returns once the other process holds the lock.
  explicit Lock_holder(cr<Str> name);
  ~Lock_holder() { kill(); }

  void kill();

private:
  int _pid = -1;
};
