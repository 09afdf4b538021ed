/*
 * Makes the executable's folder the launch folder before the archive, the colour tables and the
 * resources are loaded.
 */
#include "devkit/built-assets.hpp"

#include "engine/graphic/image/color-table.hpp"
#include "engine/graphic/sprite/sprite-store.hpp"
#include "engine/paths.hpp"
#include "engine/resources.hpp"
#include "port/os/executable.hpp"

void open_built_assets() {
  launch_dir = os::executable_dir();
  init_archive();
  load_color_tables();
  load_resources();
}
