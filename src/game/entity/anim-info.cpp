/*
 * Reads animation settings from JSON once and stamps them onto entities. Loading resolves names to
 * animations and blend functions, so applying the settings needs no lookup; it only copies values
 * and rolls the random frame and speed for each entity.
 */
#include "game/entity/anim-info.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/graphic/animation/anim-mgr.hpp"
#include "engine/graphic/animation/contour.hpp"
#include "game/entity/entity-json.hpp"
#include "game/entity/entity.hpp"
#include "util/error.hpp"
#include "util/math/angle.hpp"
#include "util/math/random.hpp"

namespace {

constexpr real max_speed_scale = 30;

// A missing key gives an empty list, while a value that checked_number rejects throws an error
// naming the key.
std::vector<real> read_reals(cr<json> node, Cstr key) {
  std::vector<real> values;
  if (!node.contains(key))
    return values;
  for (cr<json> value : node.at(key)) {
    const auto number = checked_number<real>(value);
    if (!number)
      throw ryx::Error(in_quotes(key) + ": " + value.dump() + " is out of range");
    values.push_back(*number);
  }
  return values;
}

} // namespace

void Anim_info::load(cr<json> node) {
  if (node.empty()) {
    ryx::log_debug() << "пустая нода с анимацией, выход из функции";
    return;
  }
  const Str name = node.value("name", Str());
  if (!name.empty()) {
    const Shared<Anim>& found = current_anim_mgr().find_anim(name);
    if (found && !found->frames.empty())
      anim = found.get();
    else
      ryx::log_debug() << "нет анимации с именем" << in_quotes(name);
  }
  fixed_deg = node.value("fixed_deg", false);
  default_deg = number_or<real>(node, "default_deg", 0);
  return_back = node.value("return_back", false);
  rand_cur_frame = node.value("rand_cur_frame", false);
  anim_speed_scale = read_reals(node, "anim_speed_scale");
  layer_up = node.value("layer_up", false);
  ignore_scatter = node.value("ignore_scatter", false);
  disable_motion = node.value("disable_motion", false);
  if (const Str blend = node.value("blend_f", Str()); !blend.empty())
    blend_f = find_blend_f(blend);
  // A contour is made only when there is an animation to go under it; otherwise set_contour could
  // throw when the settings are applied.
  if (const Str blend = node.value("contour_bf", Str()); !blend.empty() && anim) {
    contour_anim = make_contour_anim(name, name + ".light_mask").get();
    contour_bf = find_blend_f(blend);
  }
}

void Anim_info::accept(Entity& entity) const {
  Anim_ctx& ctx = entity.anim;
  // This resets time, frame, speed, contour and interpolation, so it must come before the other
  // settings. Without an animation the entity keeps its current state and only the fields below
  // change.
  if (anim)
    ctx = Anim_ctx(anim);
  ctx.blend_f = blend_f;
  ctx.default_deg = ring_deg(default_deg);
  entity.status.set(Entity_flag::layer_up, layer_up);
  entity.status.set(Entity_flag::ignore_scatter, ignore_scatter);
  entity.status.set(Entity_flag::fixed_deg, fixed_deg);
  entity.status.set(Entity_flag::return_back, return_back);
  entity.status.set(Entity_flag::disable_motion, disable_motion);
  if (contour_anim) {
    ctx.set_contour(contour_anim);
    ctx.contour_bf = contour_bf;
  }
  // Tests the entity's own animation, so one it already had also gets a random frame.
  if (rand_cur_frame && ctx.m_anim && !ctx.m_anim->frames.empty()) {
    ctx.prev_frame = ctx.frame;
    const auto count = static_cast<std::uint32_t>(ctx.m_anim->frames.size());
    ctx.frame = count == 1 ? 0 : rndu(0, count - 1);
  }
  // Fewer than two values leave the speed alone. A reversed or equal pair gives the first value:
  // [5, 1] gives 5. The result is held within 0 to 30, and 0 freezes the animation, as stepping
  // then returns at once.
  if (anim_speed_scale.size() >= 2) {
    const real low = anim_speed_scale[0], high = anim_speed_scale[1];
    const real scale = high <= low ? low : rndr(low, high);
    ctx.speed_scale = std::clamp(scale, 0.f, max_speed_scale);
  }
}
