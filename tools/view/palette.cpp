// Shows the 256 colours of a palette resource as a 16 x 16 grid of swatches.
#include "engine/graphic/image/palette.hpp"

#include "devkit/built-assets.hpp"
#include "devkit/tool.hpp"
#include "engine/graphic/image/image-io.hpp"
#include "engine/resources.hpp"

int main(int argc, char** argv) {
  return run_tool(argc, argv, "NAME OUT.png  (NAME: default, warm, ...)", 2, [](cr<Strs> args) {
    constexpr int columns = 16, swatch = 24;
    open_built_assets();
    set_loaded_palette(load_palette(load_res(graphic::palette_dir + args[0] + ".png")));

    Image sheet(columns * swatch, columns * swatch);
    for (int y = 0; y < sheet.h; ++y)
      for (int x = 0; x < sheet.w; ++x)
        sheet(x, y) = y / swatch * columns + x / swatch;
    save(sheet, args[1]);
  });
}
