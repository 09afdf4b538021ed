/*
 * Shows a picture with a caption while a slow task waits for its turn. Draw and update work
 * together through two flags: the first draw sets `drawn`, the next update runs the task and sets
 * `done`, and later updates count down to leaving. Without a draw the task never starts.
 */
#include "game/scene/scene-loading.hpp"

#include "engine/graphic/font/font-list.hpp"
#include "engine/graphic/image/blend.hpp"
#include "engine/graphic/image/color-table.hpp"
#include "engine/graphic/sprite/sprite-store.hpp"
#include "engine/graphic/util/dither.hpp"
#include "engine/graphic/util/insert.hpp"
#include "engine/graphic/util/outline.hpp"
#include "engine/graphic/util/pixel-pass.hpp"
#include "engine/locale.hpp"
#include "engine/resources.hpp"
#include "game/scene/scene-makers.hpp"
#include "game/util/scene-mgr.hpp"
#include "util/math/random.hpp"

namespace {

// Opened by name it has nothing to load, and leaves by itself.
[[maybe_unused]] const bool registered = [] {
  // The constructor needs a task, so the maker passes an empty one.
  get_scene_makers()["loading"] = [] { return std::make_shared<Scene_loading>([] {}); };
  return true;
}();

// The picture as it is when it fills the frame; otherwise clipped at (0, 0) over black.
void draw_picture(Image& dst, const Sprite* picture) {
  // A picture of exactly the frame's size covers every pixel, so the black fill is skipped.
  if (picture && !picture->image.empty() && picture->image.w == dst.w &&
      picture->image.h == dst.h) {
    copy_pixels(dst, picture->image);
    return;
  }
  dst.fill(Pal8::black);
  if (picture)
    insert_fast(dst, picture->image);
}

} // namespace

Strs loading_picture_names() {
  Strs names;
  for (Str& name : get_all_res_names(false))
    if (name.find(loading_pictures_dir) != Str::npos && !name.ends_with('/'))
      names.push_back(std::move(name));
  return names;
}

Scene_loading::Scene_loading(std::function<void()> task) : task(std::move(task)) {
  const Strs names = loading_picture_names();
  // Without this test an empty list would make the remainder a division by zero.
  if (!names.empty())
    image = ryx::store_sprite.find(names[rndu_fast() % names.size()]);
}

void Scene_loading::update(Delta_time) {
  if (done) {
    // The value is tested before it is lowered: ten updates see 10 down to 1, and the eleventh
    // sees 0 and leaves.
    if (pop_delay-- <= 0)
      ryx::scene_mgr.leave();
  } else if (drawn) {
    task();
    // Set only after the task returns; if it throws, `done` stays false and another update would
    // run it again.
    done = true;
  }
}

void Scene_loading::draw(Image& dst) {
  drawn = true;
  draw_picture(dst, image.get());
  if (rndu_fast() % 10 > 4)
    dither_x4(dst, false);

  const utf32 caption = get_locale_str("common.loading");
  const Font_base& font = loaded_font(graphic::font);
  text_layer.init(dst.w, dst.h, Pal8::black);
  // Centred across, four fifths down: a 100-pixel caption on a 640 by 480 frame starts at (270,
  // 384).
  const Veci pos(static_cast<int>((dst.w - font.text_width(caption)) * 0.5),
                 static_cast<int>(dst.h / 5.0 * 4));
  font.draw(text_layer, pos, caption, blend_max);

  // The inverted copy has dark letters on a light ground, and each expand_black widens the dark
  // part into the halo.
  outline_layer = text_layer;
  apply_invert(outline_layer);
  expand_black(outline_layer);
  expand_black(outline_layer);
  // The halo must go first: it also covers the letters' own area, so laid last it would darken
  // them. The light ground of the halo layer and the black ground of the text layer leave the
  // frame as it is.
  blend_table_body(dst, outline_layer, table_min);
  blend_table_body(dst, text_layer, table_max);
}
