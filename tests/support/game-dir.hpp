// A scratch installation that the game's default paths point into:
//   build/bin/ (the launch directory), build/configs/, build/resources.zip, resources/
#pragma once

#include "support/temp-dir.hpp"

class Game_dir : public Temp_dir {
public:
  // Starts without an archive, so resources come from "resources/".
  Game_dir();

  // Puts the archive that the build made in place, without opening it.
  void link_built_archive() const;

  // Opens the built archive and loads the colour tables.
  // Names the archive lacks still come from "resources/".
  void open_built_assets() const;
};
