// Shows entities at work, one mode at a time:
//   flags              the 37 named status flags in the console's order, with their bits
//   steps              where a two-frame animation goes under the end-of-animation flags
//   sheet OUT.png      the game's animations as entities at eight headings with their hitboxes,
//                      and bullet/enemy pairs whose outlines turn red where they collide
//   colliders SEED OUT.png  the pairs each resolver finds in one seeded scene, and a sheet of
//                      the scene's hitboxes and each resolver's partition of it
//   optimizer STEP TICKS  the resolvers the optimizer installs while every resolve takes STEP s
//   explosion NAME OUT.png  an explosion of the game at the canvas centre, 12 frames 1/12 s apart
//   fight SEED OUT.png  20 s of the player, steered by a fixed key script, against a waiter, two
//                      hunters, a Cosmic and a snake: a frame every 2 s, a status line a second
//   cosmic             a Cosmic alone for 10 s: the ticks in which it made blink stars
#include <map>

#include "devkit/tool.hpp"
#include "entities/modes.hpp"
#include "util/error.hpp"

int main(int argc, char** argv) {
  const std::map<Str, void (*)(cr<Strs>)> modes{
      {"flags", view_entities::flags},         {"steps", view_entities::steps},
      {"sheet", view_entities::sheet},         {"colliders", view_entities::colliders},
      {"optimizer", view_entities::optimizer}, {"explosion", view_entities::explosion},
      {"fight", view_entities::fight},         {"cosmic", view_entities::cosmic}};
  return run_tool(argc, argv,
                  "flags | steps | sheet OUT.png | colliders SEED OUT.png | optimizer STEP TICKS | "
                  "explosion NAME OUT.png | fight SEED OUT.png | cosmic",
                  1, [&](cr<Strs> args) {
                    const auto mode = modes.find(args[0]);
                    if (mode == modes.end())
                      throw ryx::Error("unknown mode \"" + args[0] + "\"");
                    mode->second(Strs(args.begin() + 1, args.end()));
                  });
}
