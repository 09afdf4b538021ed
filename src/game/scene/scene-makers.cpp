/*
 * Keeps one table of makers for the whole program and builds a scene by looking its name up there.
 */
#include "game/scene/scene-makers.hpp"

#include "util/error.hpp"
#include "util/text.hpp"

Scene_makers& get_scene_makers() {
  static Scene_makers makers;
  return makers;
}

Shared<Scene> make_scene(cr<Str> name) {
  const auto found = get_scene_makers().find(name);
  if (found == get_scene_makers().end())
    throw ryx::Error("no scene named " + in_quotes(name));
  return found->second();
}
