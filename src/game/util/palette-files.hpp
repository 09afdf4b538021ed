// The palette files among the resources: listed in colour order, offered as a menu entry and
// picked at random. Choosing one always sets graphic::palette_file and reloads the palette.
#pragma once

#include "game/menu/item/list-item.hpp"

struct Palette_file {
  Str name;         // the resource, such as "graphic/images/palettes/default.png"
  Str display_name; // "default"
};

// Sorted by palette_less. A file that cannot be read or decoded is left out with a warning.
std::vector<Palette_file> palette_file_list();

// Steps through the palette files, starting at the current one.
Shared<Menu_list_item> palette_list_item();

// With no palette file at all the palette stays and a warning is logged.
void randomize_palette();

void select_palette(cr<Str> name);
