// One line of a keyboard menu: how it reacts to the enable, right and left keys and what it shows.
// Items change nothing themselves: they call what the scene that builds the menu gives them.
#pragma once

#include "util/types.hpp"

class Menu_item : Non_copyable {
public:
  virtual ~Menu_item() = default;

  virtual void update(Delta_time) {}
  virtual void enable() = 0;
  virtual void plus() = 0;
  virtual void plus_fast() { plus(); } // while the key is held
  virtual void minus() = 0;
  virtual void minus_fast() { minus(); }

  virtual utf32 to_text() const = 0;
  virtual utf32 get_description() const = 0;
};
