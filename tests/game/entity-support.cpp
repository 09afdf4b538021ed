#include "entity-support.hpp"

#include "engine/graphic/canvas.hpp"
#include "engine/graphic/quality.hpp"
#include "engine/timing.hpp"
#include "game/util/camera.hpp"
#include "game/util/debug-switches.hpp"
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
  return {offset, {{-half, -half}, {half, -half}, {half, half}, {-half, half}}};
}

Shared<Anim> square_hitbox_anim(real half, Vec offset) {
  Shared<Anim> anim = timed_anim({1});
  Hitbox source;
  source.polygons.push_back(square_polygon(half, offset));
  anim->set_hitbox(source);
  return anim;
}

Entity_test_guard::Entity_test_guard() {
  graphic::width = 512;
  graphic::height = 384;
  ryx::entity_uid_counter = 0;
}

Entity_test_guard::~Entity_test_guard() {
  graphic::width = 512;
  graphic::height = 384;
  graphic::draw_hitboxes = graphic::draw_entity_coords = graphic::draw_entity_hp = false;
  graphic::hitbox_overlay.reset();
  graphic::enable_motion_interp = true;
  graphic::motion_blur_mode = Effect_mode::automatic;
  graphic::heat_distort_mode = Effect_mode::automatic;
  graphic::render_lag = false;
  graphic::lerp_alpha = 0;
  graphic::frame_count = 0;
  ryx::camera.reset();
  ryx::fixed_camera = true;
  ryx::entity_uid_counter = 0;
}
