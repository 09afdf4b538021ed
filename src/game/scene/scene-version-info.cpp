/*
 * Joins the build data and the localised labels into one string when the scene is made and draws
 * that string on black each frame; Escape leaves.
 */
#include "game/scene/scene-version-info.hpp"

#include "engine/graphic/font/font-list.hpp"
#include "engine/graphic/image/blend.hpp"
#include "engine/input/key-states.hpp"
#include "engine/input/keys-info.hpp"
#include "engine/locale.hpp"
#include "engine/version.hpp"
#include "game/scene/scene-makers.hpp"
#include "game/util/scene-mgr.hpp"
#include "util/unicode.hpp"

namespace {

[[maybe_unused]] const bool registered = add_scene_maker<Scene_version_info>("Scene_version_info");

// The label comes from the locale as utf32 while the value is UTF-8, so the value is converted
// before the two are joined.
utf32 line(cr<Str> locale_key, cr<Str> value) {
  return get_locale_str(locale_key) + U" : " + utf8_to_32(value);
}

} // namespace

utf32 version_text() {
  cr<ryx::Build_info> build = ryx::build_info;
  // The date and the system are wrapped in Str so that the + after them joins strings.
  return line("common.author", build.author) + U"\n" +
         line("version_info.game_ver", build.version) + U"\n" +
         line("version_info.creation_date_time", Str(build.date) + " @ " + build.time) + U"\n" +
         line("version_info.for_system", Str(build.system) + " @ " + build.arch) + U"\n" +
         line("version_info.build_preset", build.preset) + U"\n" + utf32(60, U'-') + U"\n" +
         get_locale_str("common.exit") + U" : " + key_name(ryx::keycode::escape);
}

Scene_version_info::Scene_version_info() : text(version_text()) {}

void Scene_version_info::update(Delta_time) {
  if (is_pressed_once(ryx::keycode::escape))
    ryx::scene_mgr.leave();
}

void Scene_version_info::draw(Image& dst) {
  dst.fill(Pal8::black);
  loaded_font(graphic::font).draw(dst, Veci(25, 25), text, blend_past);
}
