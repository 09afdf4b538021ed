/*
 * Lays out a scratch installation and aims the global paths at it; the process-state lists, not
 * this class, put those globals back after the test.
 */
#include "support/game-dir.hpp"

#include <filesystem>

#include "devkit/built-assets.hpp"
#include "engine/paths.hpp"
#include "engine/resources.hpp"
#include "port/os/executable.hpp"

Game_dir::Game_dir() {
  std::filesystem::create_directories(path("build/bin"));
  std::filesystem::create_directories(path("resources"));
  launch_dir = path("build/bin/");
  ryx::archive.reset();
}

void Game_dir::link_built_archive() const {
  // The directory is joined to "../" directly, so it has to end in a slash.
  std::filesystem::create_symlink(os::executable_dir() + "../resources.zip",
                                  path("build/resources.zip"));
}

void Game_dir::open_built_assets() const {
  ::open_built_assets();
  // Repeats the constructor's value, whatever the call above set.
  launch_dir = path("build/bin/");
}
