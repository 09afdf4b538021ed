// Shows a blend as a 256 x 256 picture: the source index runs down, the background index across.
// NAME is a blend function or a colour table. LEVEL is the blend's optional value (the alpha of
// blend_alpha) or the plane of a three-operand table; a one-operand map fills every row alike.
#include "engine/graphic/image/blend.hpp"

#include <functional>

#include "devkit/built-assets.hpp"
#include "devkit/tool.hpp"
#include "engine/graphic/image/image-io.hpp"
#include "engine/resources.hpp"
#include "util/error.hpp"
#include "util/number-text.hpp"
#include "util/text.hpp"

namespace {

using Mix = std::function<Pal8(Pal8 in, Pal8 bg)>;

Mix table_mix(cr<Str> name, int level) {
  const auto table = std::make_shared<Color_table>(load_res(color_table_path(name)).data);
  switch (table->size()) {
    case map_table_size: return [=](Pal8, Pal8 bg) { return Pal8((*table)[bg]); };
    case pair_table_size: return [=](Pal8 in, Pal8 bg) { return pair_lookup(*table, in, bg); };
    case level_table_size:
      return [=](Pal8 in, Pal8 bg) { return level_lookup(*table, level, in, bg); };
    default: throw ryx::Error("no colour table has the length of " + in_quotes(name));
  }
}

Mix mix_of(cr<Str> name, int level) {
  if (name.starts_with("table_"))
    return table_mix(name, level);
  const blend_pf blend = name == "blend_alpha" ? blend_alpha : find_blend_f(name);
  return [=](Pal8 in, Pal8 bg) { return blend(in, bg, level); };
}

} // namespace

int main(int argc, char** argv) {
  constexpr Cstr usage =
      "NAME OUT.png [LEVEL]  (NAME: blend_max, blend_alpha, table_fade_out_max, ...)";
  return run_tool(argc, argv, usage, 2, [](cr<Strs> args) {
    open_built_assets();
    const Mix mix = mix_of(args[0], args.size() > 2 ? str_to_int(args[2]) : 0);

    Image sheet(256, 256);
    for (int in = 0; in < sheet.h; ++in)
      for (int bg = 0; bg < sheet.w; ++bg)
        sheet(bg, in) = mix(in, bg);
    save(sheet, args[1]);
  });
}
