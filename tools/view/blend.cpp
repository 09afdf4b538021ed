// Shows a blend as a 256 x 256 picture: the source index runs down, the background index across.
#include "engine/graphic/image/blend.hpp"

#include "devkit/built-assets.hpp"
#include "devkit/tool.hpp"
#include "engine/graphic/image/image-io.hpp"
#include "util/number-text.hpp"

int main(int argc, char** argv) {
  constexpr Cstr usage = "NAME OUT.png [OPTIONAL]  (NAME: blend_max, blend_alpha, ...)";
  return run_tool(argc, argv, usage, 2, [](cr<Strs> args) {
    open_built_assets();
    const blend_pf blend = args[0] == "blend_alpha" ? blend_alpha : find_blend_f(args[0]);
    const int optional = args.size() > 2 ? str_to_int(args[2]) : 0;

    Image sheet(256, 256);
    for (int in = 0; in < sheet.h; ++in)
      for (int bg = 0; bg < sheet.w; ++bg)
        sheet(bg, in) = blend(in, bg, optional);
    save(sheet, args[1]);
  });
}
