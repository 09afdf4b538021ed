// Shows the 256 colours of a palette as a 16 x 16 grid of swatches, index 0 at the top left.
// The palette is a resource of the palette folder (default, warm, ...) or an image file.
#include "engine/graphic/image/palette.hpp"

#include <filesystem>

#include "devkit/built-assets.hpp"
#include "devkit/tool.hpp"
#include "engine/graphic/image/image-io.hpp"
#include "engine/resources.hpp"
#include "util/file/file-reader.hpp"

namespace {

File palette_file(cr<Str> name) {
  if (std::filesystem::is_regular_file(name))
    return {mem_from_file(name), name};
  return load_res(graphic::palette_dir + name + ".png");
}

void show_palette(cr<Strs> args) {
  constexpr int columns = 16, swatch = 24;
  open_built_assets();
  set_loaded_palette(load_palette(palette_file(args[0])));

  Image sheet(columns * swatch, columns * swatch);
  for (int y = 0; y < sheet.h; ++y)
    for (int x = 0; x < sheet.w; ++x)
      sheet(x, y) = y / swatch * columns + x / swatch;
  save(sheet, args[1]);
}

} // namespace

int main(int argc, char** argv) {
  return run_tool(argc, argv, "NAME|FILE OUT.png  (NAME: default, warm, ...)", 2, show_palette);
}
