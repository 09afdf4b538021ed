// Draws each of the space level's tilemaps whole, at (0, 0) on a picture of its own size, and
// prints how it is cut into tiles.
#include "game/level/util/tilemap.hpp"

#include <fmt/format.h>

#include <filesystem>

#include "devkit/built-assets.hpp"
#include "devkit/tool.hpp"
#include "engine/graphic/image/blend.hpp"
#include "engine/graphic/image/image-io.hpp"

namespace {

constexpr Cstr space_tilemaps[]{"bg", "galaxy 1", "galaxy 2", "galaxy 3"};

void view_tilemaps(cr<Strs> args) {
  open_built_assets();
  std::filesystem::create_directories(args[0]);
  for (const Cstr name : space_tilemaps) {
    const Str resource = fmt::format("graphic/images/levels/space/{}.zip", name);
    const Tilemap tilemap(resource);
    Image picture(tilemap.original_w, tilemap.original_h, Pal8::black);
    tilemap.draw(picture, {}, blend_past, 0);
    save(picture, fmt::format("{}/{}.png", args[0], name));
    fmt::print("{}: {} tiles, {} x {}\n", resource, tilemap.tiles.size(), tilemap.original_w,
               tilemap.original_h);
  }
}

} // namespace

int main(int argc, char** argv) { return run_tool(argc, argv, "OUT_DIR", 1, view_tilemaps); }
