#include "game/level/space/level-space.hpp"

#include <algorithm>
#include <exception>

#include "engine/graphic/canvas.hpp"
#include "engine/graphic/image/blend.hpp"
#include "engine/graphic/util/dither.hpp"
#include "engine/graphic/util/row-bands.hpp"
#include "game/entity/collider/collider-optimizer.hpp"
#include "game/entity/entity-mgr.hpp"
#include "game/level/level-mgr.hpp"
#include "game/level/space/space-state.hpp"
#include "game/util/camera.hpp"

namespace {

constexpr real drift_per_speed = 75;      // pixels per second downwards, times the layer speed
constexpr real push_per_speed = 0.03333f; // of the player's horizontal speed, times the layer speed

struct Layer_kind {
  Cstr tilemap;
  real speed;
  blend_pf blend;
};

// The alpha blend of layers 0 and 2 is chosen by draw, which passes their fades.
constexpr std::array<Layer_kind, 4> layer_kinds{{
    {"graphic/images/levels/space/bg.zip", 0.025f, blend_alpha},
    {"graphic/images/levels/space/galaxy 1.zip", 0.1f, blend_max},
    {"graphic/images/levels/space/galaxy 2.zip", 0.025001f, blend_alpha},
    {"graphic/images/levels/space/galaxy 3.zip", 0.05f, blend_max},
}};

// The component raised to the lower bound first, then lowered to 0.
real clamp_offset(real offset, int canvas_side, int picture_side) {
  return std::min(std::max(offset, static_cast<real>(canvas_side - picture_side)), real{0});
}

Vec layer_step(cr<Space_layer> layer, real push, Delta_time dt) {
  return {static_cast<real>(static_cast<double>(push * layer.speed) * dt),
          static_cast<real>(static_cast<double>(layer.speed * drift_per_speed) * dt)};
}

} // namespace

Level_space::Impl::Impl() {
  for (std::size_t i = 0; i < layers.size(); ++i) {
    layers[i].tilemap = std::make_unique<Tilemap>(layer_kinds[i].tilemap);
    layers[i].speed = layer_kinds[i].speed;
    layers[i].blend = layer_kinds[i].blend;
  }
}

int Level_space::Impl::fade_alpha(real fade) {
  return 255 - (fade > 0 ? static_cast<int>(fade * 255) : 0);
}

Level_space::Level_space() : _impl(std::make_unique<Impl>()) {
  set_default_collider();
  Vec start(graphic::width * 0.5, graphic::height * 0.5);
  if (ryx::level_mgr && ryx::level_mgr->player_pos != Vec())
    start = ryx::level_mgr->player_pos;
  if (ryx::entity_mgr)
    ryx::entity_mgr->make_entity(nullptr, "player.boo.dark", start);
  ryx::fixed_camera = true;
  _impl->init_tasks();
}

Level_space::~Level_space() = default;

void Level_space::update(cr<Vec> player_vel, Delta_time dt) {
  Level::update(player_vel, dt);
  Impl& state = *_impl;
  run_level_tasks(state.tasks, {}, dt);
  if (!state.layer_visible[0])
    return;

  Space_layer& bg = state.layers[0];
  if (state.fade0 > 0)
    state.fade0 -= Impl::fade0_speed * dt;
  else
    bg.blend = blend_past;

  const real push = -player_vel.x * push_per_speed;
  const int w = graphic::width, h = graphic::height;
  bg.offset += layer_step(bg, push, dt);
  bg.offset = {clamp_offset(bg.offset.x, w, bg.tilemap->original_w),
               clamp_offset(bg.offset.y, h, bg.tilemap->original_h)};

  if (state.layer_visible[1])
    state.layers[1].offset += layer_step(state.layers[1], push, dt);

  Space_layer& galaxy = state.layers[2];
  if (state.layer_visible[2] && state.fade2 > 0)
    state.fade2 -= Impl::fade2_speed * dt;
  const Vec galaxy_step = layer_step(galaxy, push, dt);
  galaxy.offset = {clamp_offset(galaxy.offset.x + galaxy_step.x, w, galaxy.tilemap->original_w),
                   galaxy.offset.y + galaxy_step.y};

  if (state.layer_visible[3])
    state.layers[3].offset += layer_step(state.layers[3], push, dt);
}

void Level_space::draw(Image& dst) const {
  const Impl& state = *_impl;
  const std::array<int, 4> blend_args{Impl::fade_alpha(state.fade0), 0,
                                      Impl::fade_alpha(state.fade2), 0};
  // What each visible layer draws. A layer that fails is drawn as far as it can be, and the
  // later layers and the dither are left out, as when the layers are drawn one after the other.
  std::array<Tilemap::Placement, 4> placements;
  std::array<bool, 4> to_draw{};
  std::exception_ptr failure;
  for (std::size_t i = 0; i < state.layers.size() && !failure; ++i)
    if (state.layer_visible[i]) {
      const Space_layer& layer = state.layers[i];
      placements[i] = layer.tilemap->place(dst, layer.offset);
      to_draw[i] = true;
      failure = placements[i].failure;
    }
  const bool dither = !dst.empty() && !failure;

  // Pixels beyond the picture (storage kept from a larger one) are cleared too.
  if (state.clear_bg)
    std::fill(dst.pixels.begin() + dst.size, dst.pixels.end(), Pal8::black);
  // Band by band of rows, each on one thread: the clear, the layers and the dither reach every
  // pixel in the same order as when each of them goes over the whole frame in turn.
  try {
    graphic::for_row_bands(dst.h, dst.size >= graphic::small_image_pixels, [&](int first, int end) {
      if (state.clear_bg)
        std::fill(dst.row(first), dst.row(end), Pal8::black);
      for (std::size_t i = 0; i < state.layers.size(); ++i)
        if (to_draw[i])
          Tilemap::draw_rows(dst, placements[i], state.layers[i].blend, blend_args[i], first, end);
      if (dither)
        dither_x4_rows(dst, true, first, end);
    });
  } catch (...) { // from a blend function; a tile's own failure comes first
    if (!failure)
      throw;
  }
  if (failure)
    std::rethrow_exception(failure);
}
