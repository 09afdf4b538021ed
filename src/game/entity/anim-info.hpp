// The animation settings of an entities.json entry ("animation" node): which animation, its
// outline, blends, heading offset, animation flags and speed, applied to every entity made.
#pragma once

#include "engine/graphic/animation/anim.hpp"
#include "engine/graphic/image/blend.hpp"
#include "util/file/json-file.hpp"

class Entity;

struct Anim_info {
  Anim* anim = nullptr;
  Anim* contour_anim = nullptr; // the outline of `anim`, under its name + ".light_mask"
  blend_pf blend_f = blend_past;
  blend_pf contour_bf = blend_past;
  real default_deg = 0;
  bool layer_up = false;
  bool fixed_deg = false;
  bool return_back = false;
  bool rand_cur_frame = false;
  std::vector<real> anim_speed_scale; // [min, max]
  bool ignore_scatter = false;
  bool disable_motion = false;

  // An empty node keeps every default; an animation the manager cannot give (an unknown name
  // gives one without frames) is left unset. Both are logged at debug level.
  void load(cr<json> node);

  // A new animation state (when there is an animation), the blends, heading and flags, a random
  // first frame and speed when asked for.
  void accept(Entity& entity) const;
};
