// The animation state of an entity: which frame of its animation it shows, for how long, and
// where it drew its sprite last (for interpolation and motion blur); an outline animation may
// be drawn over it.
#pragma once

#include "engine/graphic/animation/anim.hpp"
#include "engine/graphic/image/blend.hpp"
#include "game/entity/entity-status.hpp"

class Entity;

class Anim_ctx {
public:
  // Frames that one step may pass. Frames far shorter than a tick, or a time that float precision
  // no longer lowers, would keep a step going for ever; past this the time left is dropped.
  static constexpr int max_frames_per_step = 1000;

  blend_pf blend_f = blend_past;
  blend_pf contour_bf = blend_readable;
  Anim* m_anim = nullptr;       // owned by the animation manager
  Anim* contour_anim = nullptr; // drawn over the current animation
  real time = 0;                // seconds spent in the current frame
  real speed_scale = 1;         // factor on the elapsed time
  real default_deg = 0;         // added to the drawn heading
  std::uint64_t frame = 0;
  std::uint64_t prev_frame = 0;

  Anim_ctx() = default;
  explicit Anim_ctx(Anim* anim) : m_anim(anim) {}

  // Throws ryx::Error without a current animation.
  void set_contour(Anim* anim);

  // Moves through the frames by dt, as the animation bits of the status say, at most
  // max_frames_per_step of them; sets end_frame and end_anim. Missing animation data does nothing.
  void step(Entity_status& status, Delta_time dt);

  // The sprite of the current frame, turned to the entity's heading, between its last two
  // positions; then the outline. Missing animation data draws nothing.
  void draw(Image& dst, const Entity& entity, Vec offset) const;

  // The heading the sprite is drawn at (random with rnd_deg_evr_frame).
  real drawn_deg(const Entity& entity) const;

  // Where the sprite went in the last draw (camera offset and interpolation included).
  Vec drawn_pos() const { return _drawn_pos; }

private:
  mutable Vec _drawn_pos;      // where the sprite went last frame
  mutable Vec _prev_drawn_pos; // and the frame before: the start of the motion blur
  mutable bool _reset_interp = true;
  mutable bool _skip_interp = false;

  const Frame* current_frame() const;
};
