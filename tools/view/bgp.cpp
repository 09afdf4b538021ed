// Draws background patterns the way the menu does, from random seed 1, for frames 0 to 600 of a
// black 512 x 384 image. For every pattern, in name order, into OUT_DIR:
//   <name>.png                         frames 0, 60 and 600 side by side, in palette colours
//   <name>-0.pgm, -60.pgm, -600.pgm    the palette indices of those frames
//   sheet.png                          frame 60 of every pattern at half size, with its name
#include <algorithm>
#include <array>
#include <filesystem>

#include "devkit/built-assets.hpp"
#include "devkit/tool.hpp"
#include "engine/graphic/font/font-list.hpp"
#include "engine/graphic/image/blend.hpp"
#include "engine/graphic/image/image-io.hpp"
#include "engine/graphic/util/insert.hpp"
#include "engine/graphic/util/resize.hpp"
#include "game/bgp/bgp-registry.hpp"
#include "util/error.hpp"
#include "util/math/random.hpp"
#include "util/text.hpp"
#include "util/unicode.hpp"

namespace {

constexpr int frame_w = 512, frame_h = 384;
constexpr std::array kept_frames{0, 60, 600};
constexpr int sheet_columns = 6, label_h = 18;

// Frame numbers land exactly: the first update moves to the middle of frame 1.
std::vector<Image> draw_frames(cr<Str> name) {
  const Shared<bgp::Bgp> pattern = bgp::make(name);
  Image frame(frame_w, frame_h, Pal8(0));
  std::vector<Image> kept;
  for (int f = 0; f <= kept_frames.back(); ++f) {
    pattern->draw(frame);
    if (std::ranges::find(kept_frames, f) != kept_frames.end())
      kept.push_back(frame);
    pattern->update(f == 0 ? 1.5 / 60 : 1.0 / 60);
  }
  return kept;
}

void write_pgm(cr<Str> path, cr<Image> image) {
  const Str header = "P5\n" + std::to_string(image.w) + ' ' + std::to_string(image.h) + "\n255\n";
  Bytes bytes(header.begin(), header.end());
  for (const Pal8 p : image)
    bytes.push_back(p);
  write_file(path, bytes);
}

Image side_by_side(cr<std::vector<Image>> frames) {
  Image strip(frame_w * static_cast<int>(frames.size()), frame_h, Pal8(0));
  for (std::size_t i = 0; i < frames.size(); ++i)
    insert_fast(strip, frames[i], Vec(static_cast<real>(i * frame_w), 0));
  return strip;
}

Strs chosen_names(cr<Strs> args) {
  const Strs registered = bgp::get_list();
  Strs names(args.begin() + 1, args.end());
  if (names.empty())
    names = registered;
  for (cr<Str> name : names)
    if (std::ranges::find(registered, name) == registered.end())
      throw ryx::Error("no pattern named " + in_quotes(name));
  std::ranges::sort(names);
  return names;
}

} // namespace

int main(int argc, char** argv) {
  return run_tool(argc, argv, "OUT_DIR [NAME...]", 1, [](cr<Strs> args) {
    open_built_assets();
    load_fonts();
    set_rnd_seed(1);
    const Str dir = args[0] + '/';
    std::filesystem::create_directories(dir);
    const Strs names = chosen_names(args);

    const int thumb_w = frame_w / 2, thumb_h = frame_h / 2;
    const int rows = (static_cast<int>(names.size()) + sheet_columns - 1) / sheet_columns;
    Image sheet(thumb_w * std::min<int>(sheet_columns, std::ssize(names)),
                (thumb_h + label_h) * rows, Pal8(0));
    for (std::size_t i = 0; i < names.size(); ++i) {
      cr<Str> name = names[i];
      const std::vector<Image> frames = draw_frames(name);
      save(side_by_side(frames), dir + name + ".png");
      for (std::size_t k = 0; k < frames.size(); ++k)
        write_pgm(dir + name + '-' + std::to_string(kept_frames[k]) + ".pgm", frames[k]);

      const int x = static_cast<int>(i % sheet_columns) * thumb_w;
      const int y = static_cast<int>(i / sheet_columns) * (thumb_h + label_h);
      insert_fast(sheet, resize_neighbor(frames[1], thumb_w, thumb_h),
                  Vec(static_cast<real>(x), static_cast<real>(y)));
      graphic::font->draw(sheet, {x + 2, y + thumb_h + 1}, to_utf32(name), blend_past);
    }
    save(sheet, dir + "sheet.png");
  });
}
