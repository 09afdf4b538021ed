/*
 * Edits the shared ryx::text_input while the scene is open and writes the result to ryx::nickname
 * on Enter alone. The constructor loads the field and turns text entry on. update inserts no
 * characters itself: it handles deleting, the cursor and the two closing keys. draw reads the same
 * buffer back each frame.
 */
#include "game/scene/scene-nickname.hpp"

#include "engine/graphic/font/font-list.hpp"
#include "engine/graphic/font/text-wrap.hpp"
#include "engine/input/key-states.hpp"
#include "engine/input/keys-info.hpp"
#include "engine/input/text-delete-key.hpp"
#include "engine/input/text-input.hpp"
#include "engine/locale.hpp"
#include "engine/timing.hpp"
#include "game/scene/scene-makers.hpp"
#include "game/util/nickname.hpp"
#include "game/util/scene-mgr.hpp"

namespace {

[[maybe_unused]] const bool registered = add_scene_maker<Scene_nickname>("nickname");

} // namespace

struct Scene_nickname::Impl {
  Text_delete_key delete_key;
};

Scene_nickname::Scene_nickname() : impl(std::make_unique<Impl>()) {
  ryx::text_input.buffer = ryx::nickname;
  ryx::text_input.cursor = static_cast<int>(ryx::text_input.buffer.size());
  ryx::text_input.enabled = true;
}

// Covers the scene going away without either key; after Enter or Escape the flag is already off.
Scene_nickname::~Scene_nickname() { ryx::text_input.enabled = false; }

void Scene_nickname::update(Delta_time) {
  Text_input& input = ryx::text_input;
  if (is_pressed_once(ryx::keycode::escape)) {
    input.enabled = false;
    ryx::scene_mgr.leave();
  }
  impl->delete_key.update(input);
  if (is_pressed_once(ryx::keycode::left))
    input.move_cursor(-1);
  if (is_pressed_once(ryx::keycode::right))
    input.move_cursor(+1);
  if (is_pressed_once(ryx::keycode::enable)) {
    ryx::nickname = input.buffer;
    input.enabled = false;
    ryx::scene_mgr.leave();
  }
}

// The end mark blinks after the whole text, wherever the cursor is.
void Scene_nickname::draw(Image& dst) {
  dst.fill(Pal8::black);
  // Frames 21 to 39 of each 40 show the mark and 0 to 20 do not, so it is visible in 19 of 40.
  const utf32 end_mark = graphic::frame_count % 40 > 20 ? U"<" : U"";
  const utf32 text = get_locale_str("nickname.enter_name") + U": " + ryx::text_input.buffer +
                     end_mark + U"\n" + get_locale_str("nickname.press_key") + U" <" +
                     key_name(ryx::keycode::enable) + U"> " + get_locale_str("nickname.for_exit") +
                     U"\n" + get_locale_str("nickname.copy_paste");
  // On a frame 360 high the text starts at y = 360 / 3 - 6 = 114.
  draw_text_wrapped(dst, text, loaded_font(graphic::font), Rect(0, 0, dst.w - 25, dst.h),
                    Veci(25, dst.h / 3 - 6));
}
