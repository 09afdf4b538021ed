/*
 * Builds small animations and hitboxes directly in code, so that entity tests need no animation
 * files.
 */
#include "entity-support.hpp"

#include "support/anim-support.hpp"

Shared<Anim> timed_anim(cr<std::vector<real>> durations) {
  Shared<Anim> anim = make_anim();
  for (real duration : durations) {
    auto frame = std::make_shared<Frame>();
    frame->duration = duration;
    anim->frames.push_back(frame);
  }
  return anim;
}

Shared<Anim> picture_anim(cr<Str> path, cr<Rows> colours, Vec offset) {
  auto frame = std::make_shared<Frame>();
  frame->source = Sprite_ctx(stored_sprite(path, colours), offset);
  frame->directions = 1;
  frame->duration = 1;
  frame->reinit_directions_by_source();
  Shared<Anim> anim = make_anim();
  anim->frames.push_back(frame);
  return anim;
}

Polygon square_polygon(real half, Vec offset) {
  // The corners are relative to `offset`: a half side of 3 gives a square from -3 to 3 around it.
  return {offset, {{-half, -half}, {half, -half}, {half, half}, {-half, half}}};
}

Shared<Anim> square_hitbox_anim(real half, Vec offset) {
  // A frame is included so that the animation can also be stepped.
  Shared<Anim> anim = timed_anim({1});
  Hitbox source;
  source.polygons.push_back(square_polygon(half, offset));
  anim->set_hitbox(source);
  return anim;
}
