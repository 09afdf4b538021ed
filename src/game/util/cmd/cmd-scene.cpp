#include "game/util/cmd/cmd-scene.hpp"

#include <fmt/core.h>
#include <exception>

#include "game/scene/scene-game.hpp"
#include "game/util/cmd/cmd-maker.hpp"
#include "game/util/scene-mgr.hpp"
#include "util/text.hpp"

const Scene_makers& scene_table() {
  static const Scene_makers table = [] {
    Scene_makers rows;
    for (const Cstr name : {"palette select", "BGP select", "game pause", "HUD select", "main menu",
                            "game over", "graphic", "Scene_dummy", "debug", "game", "EPGE", "CMD"})
      rows.emplace(name, get_scene_makers().at(name));
    return rows;
  }();
  return table;
}

namespace {

// The words from 1 on with one space between them: the processor has dropped empty words.
Str scene_key(cr<Strs> args) {
  Str key = args[1];
  for (std::size_t i = 2; i < args.size(); ++i)
    key += ' ' + args[i];
  return key;
}

// Whatever goes wrong, from the lookup to the scene's own constructor, has one report; the
// processor logs its cause beneath it.
void scene(Cmd_maker&, Cmd&, cr<Strs> args) {
  if (args.size() < 2)
    throw ryx::Error("need args for scene_select");
  const Str key = scene_key(args);
  try {
    // A second game would release the globals the first one still plays with.
    if (key == "game" && game_running())
      throw ryx::Error("a game is running");
    ryx::scene_mgr.add(scene_table().at(key)());
  } catch (...) {
    std::throw_with_nested(ryx::Error("error while going to scene " + in_quotes(key)));
  }
}

Strs scene_matches(Cmd_maker&, Cmd&, cr<Strs> words) {
  Strs keys;
  for (const auto& row : scene_table())
    keys.push_back(row.first);
  return complete_first_argument(words, keys);
}

// A word that is no number fails as std::stoi does.
void scene_back(Cmd_maker&, Cmd&, cr<Strs> args) {
  if (args.size() < 2) {
    ryx::scene_mgr.back();
    return;
  }
  const int count = std::stoi(args[1]);
  if (count < 0)
    throw ryx::Error("scene_back needs a count of 0 or more");
  ryx::scene_mgr.back(static_cast<uint>(count));
}

// The stack as it is now, bottom first; changes queued in this tick do not show yet.
void scene_order(Cmd_maker&, Cmd& cmd, cr<Strs>) {
  Str text = "\nScenes:\n";
  int position = 0;
  for (cr<Shared<Scene>> scene : ryx::scene_mgr.scenes())
    text += fmt::format("{}. {}\n", ++position, scene->name());
  cmd.print(text);
}

void add_scene_commands(Cmd& cmd) {
  cmd.commands.push_back(
      make_cmd(cmd, "scene", "scene <name> - select game scene", scene, scene_matches));
  cmd.commands.push_back(
      make_cmd(cmd, "scene_back", "scene_back <num> - goto previous x<num> scenes", scene_back));
  cmd.commands.push_back(make_cmd(cmd, "scene_order", "print list of current scenes", scene_order));
}

[[maybe_unused]] const bool registered = Cmd::register_family(add_scene_commands);

} // namespace
