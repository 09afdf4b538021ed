// The space level's four tilemaps: the starfield behind everything and three galaxies, each a
// zip archive of "tilemap.json" and 128 x 128 PNG tiles (smaller at the right and bottom edges).
#include <fmt/format.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "devkit/tool.hpp"
#include "devkit/zip-writer.hpp"
#include "engine/graphic/image/bitmap.hpp"
#include "tilemaps/galaxy.hpp"
#include "tilemaps/starfield.hpp"
#include "util/file/json-file.hpp"

namespace {

// A 320-pixel side is cut into 128, 128 and 64, while 768 x 1536 divides evenly into 6 x 12 tiles.
constexpr int tile_side = 128;

// Cuts the sky row by row into PNG tiles, records each tile's place in a JSON table, and packs
// both into one archive.
void write_tilemap(cr<Str> path, cr<Light_picture> sky) {
  std::vector<File> files;
  json tiles = json::object();
  for (int y = 0; y < sky.h; y += tile_side)
    for (int x = 0; x < sky.w; x += tile_side) {
      // The table's size serves as the counter: it is read before this tile is added, so names run
      // 000, 001, 002 without gaps.
      const Str name = fmt::format("{:03}", tiles.size());
      const Recti part(x, y, std::min(tile_side, sky.w - x), std::min(tile_side, sky.h - y));
      files.emplace_back(encode_png(sky.cut(part)), name + ".png");
      // The offset is the tile's top left corner in sky pixels; its two numbers stay a JSON array,
      // whereas pairs led by a string become object members.
      tiles[name] = {{"file", name + ".png"}, {"offset", {x, y}}};
    }
  const json description{{"tilemap",
                          {{"original_w", sky.w},
                           {"original_h", sky.h},
                           {"tile_w", tile_side},
                           {"tile_h", tile_side},
                           {"tiles", tiles}}}};
  const Str text = description.dump(2);
  // The description can only be written once all tiles are known, yet it goes to the front of the
  // list.
  files.insert(files.begin(), File(Bytes(text.begin(), text.end()), "tilemap.json"));
  write_zip(path, files);
}

} // namespace

int main(int argc, char** argv) {
  return run_generator(argc, argv, [](cr<Str> root) {
    const Str dir = root + "graphic/images/levels/space/";
    std::filesystem::create_directories(dir);

    Light_picture bg(768, 1536);
    paint_starfield(bg, 1987);
    write_tilemap(dir + "bg.zip", bg);

    Light_picture galaxy_1(320, 320);
    // The radius of 150 around the centre at 160 leaves a 10-pixel margin, and tilt narrows the
    // disc's short axis to 93 pixels.
    paint_galaxy(galaxy_1, {.radius = 150,
                            .arms = 2,
                            .pitch = 0.32f,
                            .tilt = 0.62f,
                            .angle = 0.5f,
                            .exposure = 1.1f,
                            .seed = 11});
    write_tilemap(dir + "galaxy 1.zip", galaxy_1);

    Light_picture galaxy_2(640, 640);
    // Light under clear_below is thinned to scattered opaque pixels: at 0.06, about half stay,
    // each raised to 0.12.
    paint_galaxy(galaxy_2, {.radius = 310,
                            .arms = 3,
                            .pitch = 0.42f,
                            .tilt = 0.9f,
                            .angle = -0.3f,
                            .core = 0.08f,
                            .exposure = 0.45f,
                            .clear_below = 0.12f,
                            .seed = 22});
    write_tilemap(dir + "galaxy 2.zip", galaxy_2);

    Light_picture galaxy_3(256, 256);
    // With a bar, the arms start near its ends, about 41 pixels out (0.34 of 120), instead of at
    // the core.
    paint_galaxy(galaxy_3, {.radius = 120,
                            .arms = 2,
                            .pitch = 0.3f,
                            .tilt = 0.7f,
                            .angle = 2.2f,
                            .core = 0.07f,
                            .bar = 0.34f,
                            .bar_angle = 1.1f,
                            .exposure = 0.8f,
                            .seed = 33});
    write_tilemap(dir + "galaxy 3.zip", galaxy_3);
  });
}
