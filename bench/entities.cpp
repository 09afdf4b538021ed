// Entities drawn into a full canvas, beside a plain copy of the canvas ("x_memcpy").
#include <benchmark/benchmark.h>

#include "engine/graphic/animation/anim-mgr.hpp"
#include "engine/graphic/quality.hpp"
#include "engine/timing.hpp"
#include "game/entity/collidable.hpp"
#include "support/canvas-copy.hpp"
#include "util/math/random.hpp"

namespace {

using bench::canvas_h;
using bench::canvas_w;
using bench::measure;
using bench::test_canvas;

// Live bullets spread over the canvas, each heading its own way and moved by one tick.
std::vector<Unique<Collidable>> bullets(int count) {
  const Anim* anim = current_anim_mgr().find_anim("bullet.player.small").get();
  set_rnd_seed(7);
  std::vector<Unique<Collidable>> made;
  for (int i = 0; i < count; ++i) {
    auto bullet = std::make_unique<Collidable>();
    bullet->anim = Anim_ctx(const_cast<Anim*>(anim));
    bullet->phys.pos = {rndr(0, canvas_w), rndr(0, canvas_h)};
    bullet->phys.deg = rndr(0, 360);
    bullet->phys.speed = 600;
    bullet->hp = 1;
    bullet->update(ryx::target_tick_time);
    made.push_back(std::move(bullet));
  }
  return made;
}

void draw_2000_bullets(benchmark::State& state) {
  reset_anim_mgr();
  const auto drawn = bullets(2000);
  graphic::enable_motion_interp = true;
  graphic::motion_blur_mode = Effect_mode::off;
  graphic::lerp_alpha = 0.5;
  Image canvas = test_canvas();
  for (cr<Unique<Collidable>> bullet : drawn)
    bullet->draw(canvas, {}); // the first frame draws without interpolation
  measure(state, [&] {
    for (cr<Unique<Collidable>> bullet : drawn)
      bullet->draw(canvas, {});
  });
  graphic::motion_blur_mode = Effect_mode::automatic;
}
BENCHMARK(draw_2000_bullets);

} // namespace
