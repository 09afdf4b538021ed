/*
 * Advances an entity's animation by elapsed time and draws the resulting frame with its optional
 * contour. Stepping changes the frame index and raises status bits; drawing reads that index,
 * picks the sprite for the heading and places it between the entity's previous and current
 * positions. The drawn positions are remembered from one draw to the next, even though drawing is
 * const, because motion blur runs from the last one to the new one.
 */
#include "game/entity/anim-ctx.hpp"

#include "engine/graphic/quality.hpp"
#include "engine/graphic/util/insert.hpp"
#include "engine/graphic/util/motion-blur.hpp"
#include "engine/timing.hpp"
#include "game/entity/entity.hpp"
#include "util/error.hpp"
#include "util/math/random.hpp"

using enum Entity_flag;

namespace {

const Frame* frame_of(const Anim* anim, std::uint64_t index) {
  if (!anim || index >= anim->frames.size())
    return nullptr;
  return anim->frames[index].get();
}

Vec lerp(Vec from, Vec to, double alpha) {
  return {static_cast<real>(from.x + (to.x - from.x) * alpha),
          static_cast<real>(from.y + (to.y - from.y) * alpha)};
}

} // namespace

// Replacing the whole animation state also drops the contour, so the animation has to be set
// first.
void Anim_ctx::set_contour(Anim* anim) {
  if (!m_anim)
    throw ryx::Error("m_anim не задан, поэтому контур может быть удалён при set_anim");
  contour_anim = anim;
}

const Frame* Anim_ctx::current_frame() const { return frame_of(m_anim, frame); }

void Anim_ctx::step(Entity_status& status, Delta_time dt) {
  if (speed_scale == 0 || status.get(stop_anim))
    return;
  time = static_cast<real>(time + double{speed_scale} * dt);
  for (int passed = 0;; ++passed) {
    const Frame* current = current_frame();
    if (!current)
      return;
    const real duration = current->duration;
    // A frame lasts until time reaches its duration, and the remainder carries over: with
    // durations of 0.1, a time of 0.25 passes two frames and leaves 0.05. The bits raised below
    // are not cleared here at the start of a step.
    if (duration > time)
      return;
    if (passed == max_frames_per_step) {
      time = 0;
      return;
    }
    time -= duration;
    status.set(end_frame);
    prev_frame = frame;
    const std::uint64_t count = m_anim->frames.size();
    if (status.get(rnd_frame)) {
      frame = count == 1 ? 0 : rndu(0, static_cast<std::uint32_t>(count - 1));
    } else if (status.get(goto_prev_frame)) {
      frame = frame == 0 ? 0 : std::min(frame - 1, count - 1);
      if (frame == 0 && status.get(no_restart_anim)) {
        status.clear(goto_prev_frame);
        status.set(end_anim);
      }
    } else if (++frame >= count) {
      // With return_back the last frame is shown twice: three frames run 0, 1, 2, 2, 1, 0. With
      // no_restart_anim as well, arriving at 0 raises end_anim and ends the backward run.
      if (status.get(return_back)) {
        prev_frame = count;
        frame = std::min(frame - 1, count - 1);
        status.set(goto_prev_frame);
      } else {
        frame = status.get(no_restart_anim) ? count - 1 : 0;
        status.set(end_anim);
      }
    }
    // A frame of zero duration uses up no time, so the step stops after one move instead of racing
    // through such frames.
    if (duration == 0)
      return;
  }
}

real Anim_ctx::drawn_deg(const Entity& entity) const {
  if (entity.status.get(rnd_deg_evr_frame))
    return rndr_fast_max(360);
  return entity.shape_deg(default_deg);
}

void Anim_ctx::draw(Image& dst, const Entity& entity, Vec offset) const {
  const Frame* current = current_frame();
  if (!current)
    return;
  // Read once for both sprite and contour, since a random heading differs on each call.
  const real deg = drawn_deg(entity);
  const Sprite_ctx* direction = current->get_from_xfrag(deg);
  const Shared<Sprite> sprite = direction ? direction->sprite() : nullptr;
  if (!sprite || sprite->empty())
    return;
  _prev_drawn_pos = _drawn_pos;
  const Vec pos = entity.phys.pos, prev_pos = entity.get_prev_pos();
  Vec cur = pos + direction->offset + offset, prev = prev_pos + direction->offset + offset;

  Shared<Sprite> contour;
  Vec contour_cur, contour_prev;
  // The contour shares the frame index; if it has fewer frames, the extra ones go without an
  // outline.
  if (const Frame* contour_frame = frame_of(contour_anim, frame))
    if (const Sprite_ctx* contour_direction = contour_frame->get_from_xfrag(deg)) {
      contour = contour_direction->sprite();
      contour_cur = pos + contour_direction->offset + offset;
      contour_prev = prev_pos + contour_direction->offset + offset;
    }

  // With no usable earlier position, all starting points collapse onto the current one, so nothing
  // slides or smears in from a stale place.
  if (_reset_interp || _skip_interp) {
    _prev_drawn_pos = cur;
    _reset_interp = _skip_interp = false;
    prev = cur;
    contour_prev = contour_cur;
  }
  _drawn_pos = cur;
  Vec contour_pos = contour_cur;
  if (!graphic::enable_motion_interp || graphic::render_lag ||
      entity.status.get(no_motion_interp)) {
    // Makes the next draw start afresh from its own current position.
    _skip_interp = true;
  } else {
    _drawn_pos = lerp(prev, cur, graphic::lerp_alpha);
    contour_pos = lerp(contour_prev, contour_cur, graphic::lerp_alpha);
  }

  if (graphic::motion_blur_mode == Effect_mode::off)
    insert(dst, *sprite, _drawn_pos, blend_f, entity.uid);
  else
    insert_motion_blur(dst, *sprite, _prev_drawn_pos, _drawn_pos, blend_f, entity.uid);
  if (contour && !contour->empty() && !entity.status.get(disable_contour))
    insert(dst, *contour, contour_pos, contour_bf);
}
