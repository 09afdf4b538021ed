// The full-screen pictures of the background patterns and the loading screens, written in the
// palette's own greys and reds. A new picture is one more row of the table.
#include <functional>

#include "devkit/tool.hpp"
#include "engine/graphic/image/image-io.hpp"
#include "pictures/paintings.hpp"
#include "util/file/file-reader.hpp"

namespace {

// What CMake hands over: the font and the sources that the code pictures show, each marked where
// its picture starts.
struct Inputs {
  File font, self_code, scene_code;
};

struct Picture {
  Str path; // in the resources
  std::function<Image(cr<Inputs>)> paint;
};

// The code pictures come first: a source without its marker fails before anything is painted.
const std::vector<Picture> pictures{
    {"graphic/images/misc/bgp_self_code.png",
     [](cr<Inputs> in) { return paint_code_editor(in.font, in.self_code, "bgp_self_code.png"); }},
    {"graphic/images/misc/Scene_dummy.cpp.png",
     [](cr<Inputs> in) {
       return paint_code_editor(in.font, in.scene_code, "Scene_dummy.cpp.png");
     }},
    {"graphic/images/loading screens/warabimochi.png",
     [](cr<Inputs>) { return paint_warabimochi(); }},
    {"graphic/images/loading screens/skyline.png", [](cr<Inputs>) { return paint_skyline(); }},
    {"graphic/images/loading screens/ringed planet.png",
     [](cr<Inputs>) { return paint_ringed_planet(); }},
    {"graphic/images/loading screens/spiral galaxy.png",
     [](cr<Inputs>) { return paint_spiral_galaxy(); }},
    {"graphic/images/loading screens/eclipse.png", [](cr<Inputs>) { return paint_eclipse(); }},
};

File read_input(cr<Str> path) { return File(mem_from_file(path), path); }

} // namespace

int main(int argc, char** argv) {
  return run_tool(
      argc, argv, "OUTPUT_DIR FONT SELF_CODE_SOURCE SCENE_SOURCE", 4, [](cr<Strs> args) {
        const Inputs inputs{read_input(args[1]), read_input(args[2]), read_input(args[3])};
        for (cr<Picture> picture : pictures)
          write_png(args[0] + '/' + picture.path, to_bitmap(picture.paint(inputs)));
      });
}
