/*
 * Freezes the last frame into one finished picture and shows that until the box closes. The
 * constructor remembers the two replay switches, turns them off and composes the picture from
 * graphic::canvas; draw then just copies it. Each update asks closes() and, once it agrees, runs
 * the callback and leaves the scene. The switches come back in the destructor, not at the key
 * press.
 */
#include "game/scene/scene-msgbox-enter.hpp"

#include "engine/graphic/canvas.hpp"
#include "engine/graphic/font/font-list.hpp"
#include "engine/graphic/font/text-wrap.hpp"
#include "engine/graphic/image/blend.hpp"
#include "engine/graphic/util/blur.hpp"
#include "engine/graphic/util/draw.hpp"
#include "engine/graphic/util/insert.hpp"
#include "engine/graphic/util/pixel-pass.hpp"
#include "engine/input/key-states.hpp"
#include "game/scene/darken-rect.hpp"
#include "game/util/game-settings.hpp"
#include "game/util/replay.hpp"
#include "game/util/scene-mgr.hpp"
#include "util/math/timer.hpp"

struct Scene_msgbox_enter::Impl {
  utf32 text;
  utf32 title;
  std::function<void()> on_close;
  Image image;
  // Member initialisers run before the constructor body, so these two hold the switches as they
  // were before the body clears them.
  bool saved_replay_playback = ryx::replay_playback;
  bool saved_enable_replay = ryx::enable_replay;
  Seconds auto_close;
  Timer close_timer;

  Impl(cr<utf32> text, cr<utf32> title, std::function<void()> on_close, Seconds auto_close)
      : text(text),
        title(title),
        on_close(std::move(on_close)),
        auto_close(auto_close),
        close_timer(Timer::of_period(auto_close)) {
    ryx::replay_playback = false;
    ryx::enable_replay = false;
    compose();
  }

  // Every step clips, so a canvas smaller than the box only shows part of it.
  void compose() {
    if (graphic::canvas)
      image = *graphic::canvas;
    darken(image, 122);
    const Vec pos((image.w - box_w) * 0.5f, (image.h - box_h) * 0.5f);
    const Rect box(pos.x, pos.y, box_w, box_h);

    // The fraction is cut off here: on a canvas of 640 x 360 pos is (132.5, 125) and the cut
    // starts at x = 132.
    const Image region = cut(image, Recti(int(pos.x), int(pos.y), box_w, box_h));
    Image blurred;
    apply_blur(blurred, region);
    insert_fast(image, blurred, pos);
    darken_rect(image, box, 200);
    draw_rect_plain(image, Rect(pos.x + 2, pos.y + 2, box_w - 4, box_h - 4), Pal8(111));
    if (graphic::font) {
      graphic::font->draw(image, Veci(int(pos.x + 15), int(pos.y + 10)), title, blend_avr);
      draw_text_wrapped(image, text, *graphic::font, box, Veci(15, 28));
    }
  }

  bool closes(Delta_time dt) {
    // Worked out before the keys; with an auto_close of 0 or less the && skips the timer
    // altogether.
    const bool timed_out = auto_close > 0 && close_timer.update(dt) > 0;
    return is_pressed_once(ryx::keycode::escape) || is_pressed_once(ryx::keycode::enable) ||
           timed_out;
  }
};

Scene_msgbox_enter::Scene_msgbox_enter(cr<utf32> text, cr<utf32> title,
                                       std::function<void()> on_close, Seconds auto_close)
    : impl(std::make_unique<Impl>(text, title, std::move(on_close), auto_close)) {}

Scene_msgbox_enter::~Scene_msgbox_enter() {
  ryx::replay_playback = impl->saved_replay_playback;
  ryx::enable_replay = impl->saved_enable_replay;
}

void Scene_msgbox_enter::update(Delta_time dt) {
  if (!impl->closes(dt))
    return;
  // The callback runs while the scene still exists, so it finds both replay switches as the box
  // left them.
  if (impl->on_close)
    impl->on_close();
  ryx::scene_mgr.leave();
}

void Scene_msgbox_enter::draw(Image& dst) { copy_pixels(dst, impl->image); }
