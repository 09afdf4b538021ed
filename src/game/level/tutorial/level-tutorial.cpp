#include "game/level/tutorial/level-tutorial.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/graphic/canvas.hpp"
#include "engine/graphic/font/font-list.hpp"
#include "engine/graphic/image/blend.hpp"
#include "engine/graphic/util/draw.hpp"
#include "engine/timing.hpp"
#include "game/entity/collider/collider-optimizer.hpp"
#include "game/entity/entity-mgr.hpp"
#include "game/level/tutorial/tutorial-state.hpp"
#include "game/util/camera.hpp"

namespace {

constexpr int backdrop_margin = 11;
constexpr Pal8 darkening = 140; // subtracted from every pixel of the pattern

// The darkened pattern byte by byte.
std::array<Pal8, 256> darkened() {
  std::array<Pal8, 256> table;
  for (int i = 0; i < 256; ++i)
    table[i] = blend_sub_safe(darkening, Pal8(i));
  return table;
}

// Each pixel is the low byte of the formula, which depends only on the low bits of its terms:
// the low byte of A on those of its factors, the low byte of B >> 2 on bits 2 to 9 of B. So
// narrow lanes give the same bytes as the full formula, wrapping where it would overflow, and
// the row loop vectorises; the darkening is a second pass through its table.
template <bool add_vel>
void pattern_row(std::uint8_t* out, int w, int a_first, int b_first, int a_row, int b_row, int t) {
  const auto a_factor = static_cast<std::uint8_t>(a_row >> 2);
  const auto b_bits = static_cast<std::uint16_t>(b_row);
  const auto t8 = static_cast<std::uint8_t>(t);
  for (int x = 0; x < w; ++x) {
    const auto a_term = static_cast<std::uint8_t>(static_cast<std::uint16_t>(a_first + x) >> 2);
    const auto a = static_cast<std::uint8_t>(a_term * a_factor);
    const auto b = static_cast<std::uint16_t>(static_cast<std::uint16_t>(b_first + x) ^ b_bits);
    const auto p = static_cast<std::uint8_t>((static_cast<std::uint8_t>(a << 4) | t8) ^ (a & t8));
    const auto q = static_cast<std::uint8_t>((static_cast<std::uint8_t>(b >> 2) | t8) ^ (b & t8));
    out[x] = add_vel ? p | q : p & q;
  }
}

void draw_pattern(Image& dst, int t, Veci offset, bool add_vel) {
  const std::array<Pal8, 256> dark = darkened();
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(dst.w));
  for (int y = 0; y < dst.h; ++y) {
    const int a_first = offset.x + t, b_first = t - offset.x;
    const int a_row = y + offset.y - t, b_row = y - offset.y - t;
    if (add_vel)
      pattern_row<true>(bytes.data(), dst.w, a_first, b_first, a_row, b_row, t);
    else
      pattern_row<false>(bytes.data(), dst.w, a_first, b_first, a_row, b_row, t);
    Pal8* row = &dst.pixels[static_cast<std::size_t>(y) * dst.w];
    for (int x = 0; x < dst.w; ++x)
      row[x] = dark[bytes[x]];
  }
}

} // namespace

void Level_tutorial::Impl::restart() {
  progress = std::max(progress - 1, 0);
  start();
}

void Level_tutorial::Impl::start() {
  text.clear();
  time = 0;
  add_vel = false;
  if (ryx::entity_mgr)
    ryx::entity_mgr->clear();
  set_default_collider();
  if (ryx::entity_mgr)
    ryx::entity_mgr->make_entity(nullptr, "player.boo.dark",
                                 Vec(graphic::width * 0.5, graphic::height * 0.5 + 100));
  init_tasks();
}

Level_tutorial::Level_tutorial() : _impl(std::make_unique<Impl>(*this)) {
  _impl->start();
  on_death = [this] { _impl->restart(); };
  _impl->on_done.emplace_back([this](Delta_time) { ++_impl->progress; });
  ryx::fixed_camera = true;
}

Level_tutorial::~Level_tutorial() = default;

void Level_tutorial::update(cr<Vec> player_vel, Delta_time dt) {
  Impl& state = *_impl;
  Vec shake;
  if (ryx::entity_mgr && ryx::entity_mgr->player()) {
    shake = get_camera_offset();
    Level::update(player_vel, dt);
  }
  state.view_offset = state.add_vel ? shake + player_vel : shake;
  state.time += graphic::render_lag ? dt : ryx::real_dt;
  run_level_tasks(state.tasks, state.on_done, dt);
}

void Level_tutorial::draw(Image& dst) const {
  const Impl& state = *_impl;
  draw_pattern(dst, static_cast<int>(15 * state.time), Veci(state.view_offset), state.add_vel);
  if (state.text.empty())
    return;
  const Font_base& font = loaded_font(graphic::font);
  const Veci size = font.text_size(state.text);
  const Vec pos(graphic::width * 0.5 - size.x / 2, graphic::height * 0.5 - size.y / 2);
  draw_rect_readable(dst,
                     Rect(pos.x - backdrop_margin, pos.y - backdrop_margin,
                          size.x + 2 * backdrop_margin, size.y + 2 * backdrop_margin),
                     Pal8::black);
  font.draw(dst, Veci(pos), state.text, blend_alpha,
            static_cast<int>(graphic::frame_count / 3 % 105 + 150));
}
