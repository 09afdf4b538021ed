#include "engine/graphic/util/light.hpp"

#include <optional>

#include "engine/graphic/image/blend-table.hpp"
#include "engine/graphic/quality.hpp"
#include "engine/graphic/util/far-points.hpp"
#include "engine/graphic/util/insert.hpp"
#include "engine/graphic/util/table-run.hpp"
#include "engine/graphic/util/threads.hpp"
#include "engine/timing.hpp"
#include "util/math/random.hpp"

namespace {

using i64 = std::int64_t;

constexpr int sphere_count = 133;
constexpr int sphere_step = 3; // the cached radii are 3, 6, 9, ..
constexpr real flood_radius = 400;
constexpr real sphere_per_radius = 2.3333333f;
constexpr double ray_per_radius = 1.5 * 2.3333332538604736;

std::array<Image, sphere_count> spheres; // entry i has radius 3 (i + 1) and side 6 (i + 1)

std::uint32_t noise_state = 1; // under the critical section light_noise

// A brightness as a grey index: 255 from 1 up, 0 from 0 down.
template <class F>
Pal8 grey_of(F v) {
  if (v >= 1)
    return Pal8::white;
  return v > 0 ? static_cast<int>(v * 222) : 0;
}

// Brightness falls from the centre as ((1 - d / R)^2)^2.2; the corners, beyond the radius, get
// a faint glow again. F is the precision of the arithmetic.
template <class F>
void render_sphere(Image& img, real radius) {
  const F r = radius, m = r - F(0.5), exponent = F(2.2f);
  const int side = img.w;
#pragma omp parallel for schedule(static) if (img.size >= graphic::small_image_pixels) \
    num_threads(graphic::pass_threads())
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      const F dx = m - F(x), dy = m - F(y);
      const F falloff = 1 - std::sqrt(dx * dx + dy * dy) / r;
      img(x, y) = grey_of(std::pow(falloff * falloff, exponent));
    }
}

int light_noise_step() {
  std::uint32_t state;
#pragma omp critical(light_noise)
  state = noise_state = (noise_state * 8'253'729u + 2'396'403u) % 32'767u;
  const real x = static_cast<real>(state) * 3.0518509e-5f * 0.17f;
  return x > 0 ? static_cast<int>(x * 222) : 0;
}

// How the rays blend: through the blend's table when it has one, found once for all rays.
struct Ray_blend {
  blend_pf bf;
  int alpha;
  std::optional<Blend_table> table = table_of(bf, alpha);
};

// Blends the pixels at + k * dir, for k from 0 to length - 1, that lie inside.
void draw_ray(Image& dst, Vec_base<i64> at, Veci dir, i64 length, const Ray_blend& blend,
              auto shade) {
  i64 first = 0, last = length - 1;
  const auto keep_inside = [&](i64 from, int step, int side) {
    if (step == 0) {
      if (from < 0 || from >= side)
        last = -1;
      return;
    }
    first = std::max(first, step > 0 ? -from : from - (side - 1));
    last = std::min(last, step > 0 ? side - 1 - from : from);
  };
  keep_inside(at.x, dir.x, dst.w);
  keep_inside(at.y, dir.y, dst.h);
  if (first > last)
    return;
  Pal8* pixel =
      &dst(static_cast<int>(at.x + dir.x * first), static_cast<int>(at.y + dir.y * first));
  const std::ptrdiff_t stride = std::ptrdiff_t{dir.y} * dst.w + dir.x;
  if (blend.table)
    for (i64 k = first; k <= last; ++k, pixel += stride)
      *pixel = (*blend.table)(shade(k), *pixel);
  else
    for (i64 k = first; k <= last; ++k, pixel += stride)
      *pixel = blend.bf(shade(k), *pixel, blend.alpha);
}

// Medium quality and low quality rays save half their work this way.
bool lagging_even_frame() { return graphic::render_lag && graphic::frame_count % 2 == 0; }

void flood(Image& dst, Light_quality quality, real life, blend_pf bf) {
  if (quality == Light_quality::medium) {
    if (!lagging_even_frame())
      std::fill(dst.begin(), dst.end(), Pal8::white);
    return;
  }
  const Pal8 color = grey_of(life);
  for (Pal8& p : dst)
    p = bf(color, p, 0);
}

void draw_sphere(Image& dst, Vec centre, real radius, Light_quality quality, blend_pf bf) {
  if (quality == Light_quality::high) {
    // The sphere of the last radius is kept from one draw to the next; the noise differs.
    thread_local real rendered_radius = 0;
    thread_local Image rendered, sphere;
    if (!(rendered_radius == radius)) {
      const auto side = static_cast<int>(std::ceil(2 * radius));
      rendered.init(side, side);
      render_sphere<double>(rendered, radius);
      rendered_radius = radius;
    }
    sphere = rendered;
    noise_light(sphere);
    insert(dst, sphere, centre - Vec(radius, radius), bf);
    return;
  }
  if (lagging_even_frame() || !(radius > 0))
    return;
  if (graphic::light_spheres_pending)
    init_light_spheres();
  const Image& sphere =
      spheres[std::clamp(static_cast<int>(radius / sphere_step), 0, sphere_count - 1)];
  insert(dst, sphere, centre - Vec(sphere.w, sphere.h) * 0.5f, bf);
}

// Pixel k of a ray of `length` pixels: full brightness at the centre, fading out.
Pal8 ray_shade(i64 k, i64 length) {
  const auto l = static_cast<double>(length);
  const double fade = (l - static_cast<double>(k)) / l;
  return grey_of(std::pow(fade * fade, static_cast<double>(2.2f)));
}

// The shades of every ray length up to this are computed once per thread, on first use.
constexpr i64 longest_cached_ray = 2048;

cr<std::vector<Pal8>> ray_shades(i64 length) {
  thread_local std::vector<std::vector<Pal8>> by_length;
  if (std::ssize(by_length) <= length)
    by_length.resize(length + 1);
  std::vector<Pal8>& shades = by_length[length];
  if (shades.empty())
    for (i64 k = 0; k < length; ++k)
      shades.push_back(ray_shade(k, length));
  return shades;
}

// Rays of 3.5 radii along the axes, and of half that along the diagonals, fading out from full
// brightness at the centre; the life left is the blend's optional value, as 0..255.
void draw_rays(Image& dst, Vec centre, real radius, real life, std::uint8_t flags, blend_pf bf) {
  const double length = std::ceil(radius * ray_per_radius);
  const Vec at = vec_floor(centre);
  if (length < 1 || graphic::is_far(at))
    return;
  const Ray_blend blend{.bf = bf, .alpha = static_cast<int>(std::clamp(life * 255, -1e9f, 1e9f))};
  const auto ray = [&](Veci dir, i64 ray_length) {
    if (ray_length <= longest_cached_ray) {
      const Pal8* shades = ray_shades(ray_length).data();
      draw_ray(dst, Vec_base<i64>(at), dir, ray_length, blend,
               [shades](i64 k) { return shades[k]; });
    } else {
      draw_ray(dst, Vec_base<i64>(at), dir, ray_length, blend,
               [ray_length](i64 k) { return ray_shade(k, ray_length); });
    }
  };
  if (flags & Light::cross_rays)
    for (const Veci dir : {Veci(1, 0), Veci(-1, 0), Veci(0, 1), Veci(0, -1)})
      ray(dir, graphic::to_pixel(length));
  if (flags & Light::diagonal_rays)
    for (const Veci dir : {Veci(-1, -1), Veci(1, -1), Veci(-1, 1), Veci(1, 1)})
      ray(dir, graphic::to_pixel(std::ceil(length * 0.5)));
}

} // namespace

void init_light_spheres() {
  graphic::light_spheres_pending = false;
#pragma omp parallel for schedule(dynamic, 1) num_threads(graphic::pass_threads())
  for (int i = 0; i < sphere_count; ++i) {
    Image sphere(2 * sphere_step * (i + 1), 2 * sphere_step * (i + 1));
    render_sphere<float>(sphere, static_cast<real>(sphere_step * (i + 1)));
    noise_light(sphere);
    spheres[i] = std::move(sphere);
  }
}

void noise_light(Image& img) {
  for (int y = 0; y < img.h; ++y) {
    const int step = light_noise_step();
    map_run(table_sub_safe.data() + (step << 8), img.row(y), img.row(y), img.w);
  }
}

void set_light_noise_state(std::uint32_t state) {
#pragma omp critical(light_noise)
  noise_state = state;
}

void Light::draw(Image& dst, Vec pos) const {
  // The share of the lifetime left; none when the light is out.
  std::optional<real> life;
  if (flags & infinite)
    life = duration == 0 ? 1 : time / duration;
  else if (time > 0)
    life = duration == 0 ? 0 : time / duration;
  if (!life || std::isnan(*life))
    return;

  real r = static_cast<real>(radius);
  if (flags & random_radius)
    r = rndr_fast_max(r * *life);
  if (flags & shrink)
    r = static_cast<real>(static_cast<double>(r) * (flags & grow ? 1.0 - *life : *life));
  if (!(r > 0))
    return;

  const Light_quality quality = graphic::light_quality;
  if (quality == Light_quality::low) {
    if (lagging_even_frame())
      return;
  } else if (r >= flood_radius) {
    flood(dst, quality, *life, blend);
    return;
  } else if (!(flags & no_sphere)) {
    draw_sphere(dst, pos, sphere_per_radius * r, quality, blend);
  }
  draw_rays(dst, pos, r, *life, flags, ray_blend);
}
