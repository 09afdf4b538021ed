/*
 * Derives an outlined animation from a registered one. make_contour_anim copies the source's
 * frames, so that the source keeps its own pictures, swaps the copy's direction sprites for their
 * outlines and registers the result. The outlines go through the sprite store because a frame
 * holds its direction sprites only weakly.
 */
#include "engine/graphic/animation/contour.hpp"

#include "engine/graphic/animation/anim-mgr.hpp"
#include "engine/graphic/animation/derived-sprite.hpp"
#include "engine/graphic/util/insert.hpp"
#include "util/log.hpp"

namespace {

// A copy with the same frames and shapes; the frames refer to the same sprites.
Shared<Anim> copy_of(cr<Anim> source) {
  auto copy = make_anim();
  copy->hitbox = source.hitbox;
  for (cr<Shared<Frame>> frame : source.frames)
    if (frame)
      copy->frames.push_back(std::make_shared<Frame>(*frame));
  *copy->hitbox_directions = *source.hitbox_directions;
  return copy;
}

void outline_directions(Frame& frame) {
  for (Sprite_ctx& direction : frame.directs()) {
    const auto sprite = direction.sprite();
    if (!sprite)
      continue;
    direction.offset -= Vec{1, 1};
    direction.set_sprite(
        keep_derived_sprite(sprite->path() + ".contour", extract_contour(*sprite)));
  }
}

} // namespace

Sprite extract_contour(cr<Sprite> src) {
  if (src.empty()) {
    ryx::log_warning() << "extract_contour src is empty";
    return {};
  }
  const int w = src.mask.w + 2, h = src.mask.h + 2;
  Image shape(w, h, Sprite::transparent); // the source's mask with a clear rim
  insert_fast(shape, src.mask, {1, 1});
  Sprite result(Image(w, h, Pal8::black), Image(w, h, Sprite::transparent));
  const auto mark_if_clear = [&](int x, int y) {
    if (shape(x, y) == Sprite::transparent) {
      result.image(x, y) = Pal8::white;
      result.mask(x, y) = Sprite::opaque;
    }
  };
  // This loop and mark_if_clear read shape, not the mask being written, so fresh marks do not
  // count as opaque and the rim stays one pixel wide. Opaque pixels lie inside the clear rim, so
  // all four neighbours exist. A single opaque pixel gives a 3 x 3 result with four white pixels
  // and clear corners.
  for (int y = 1; y < h - 1; ++y)
    for (int x = 1; x < w - 1; ++x)
      if (shape(x, y) != Sprite::transparent) {
        mark_if_clear(x + 1, y);
        mark_if_clear(x - 1, y);
        mark_if_clear(x, y - 1);
        mark_if_clear(x, y + 1);
      }
  return result;
}

const Shared<Anim>& make_contour_anim(cr<Str> name, cr<Str> new_name) {
  Anim_mgr& manager = current_anim_mgr();
  const Shared<Anim>& source = manager.find_anim(name);
  const auto copy = source ? copy_of(*source) : make_anim();
  copy->set_name(new_name);
  for (cr<Shared<Frame>> frame : copy->frames)
    outline_directions(*frame);
  manager.add_anim(new_name, copy);
  // Looked up again because the returned reference has to be to the manager's own pointer, not to
  // the local copy.
  return manager.find_anim(new_name);
}
