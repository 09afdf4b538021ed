#include "engine/graphic/util/motion-blur.hpp"

#include <optional>

#include "engine/graphic/quality.hpp"
#include "engine/graphic/util/far-points.hpp"
#include "engine/graphic/util/insert.hpp"
#include "engine/timing.hpp"

namespace {

// Paths this short show no blur.
constexpr real min_blur_distance = 10;

// Pixels between the copies along the path; none when only the end is drawn.
std::optional<real> copy_step(real distance, std::uint16_t optional) {
  using namespace graphic;
  if (motion_blur_mode == Effect_mode::off || distance <= min_blur_distance)
    return {};
  if (motion_blur_mode == Effect_mode::automatic && render_lag) {
    if ((frame_count + optional) % 2 == 1)
      return {};
    return std::max(motion_blur_quality_mul, max_motion_blur_quality_reduct);
  }
  return motion_blur_quality_mul;
}

} // namespace

void insert_motion_blur(Image& dst, cr<Sprite> src, Vec old_pos, Vec pos, blend_pf bf,
                        std::uint16_t optional) {
  const Vec from = vec_floor(old_pos), to = vec_floor(pos);
  const real distance = length(to - from);
  // A jump from or to where no image reaches, or from no number, is no motion to blur.
  const std::optional<real> step =
      graphic::is_far(from) || graphic::is_far(to) ? std::nullopt : copy_step(distance, optional);
  if (step) {
    const Vec dir = (to - from) / distance;
    Vec at = from;
    if (*step != 0)
      for (auto n = static_cast<std::int64_t>(distance / *step); n > 0; --n) {
        insert(dst, src, at, bf, optional);
        at += dir * *step;
      }
    insert(dst, src, at, bf, optional);
  }
  insert(dst, src, to, bf, optional);
}
