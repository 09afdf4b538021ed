// Crazy blur: cuts the frame at random lines and stretches the two pieces so that the cut moves,
// which smears the picture in random bands every frame.
#include "engine/graphic/epge/effect-texts.hpp"
#include "engine/graphic/epge/registry.hpp"
#include "engine/graphic/epge/rescale.hpp"
#include "engine/graphic/util/insert.hpp"
#include "util/math/random.hpp"
#include "util/math/real-cast.hpp"

namespace epge {

class Crazy_blur : public Base {
public:
  Crazy_blur() : _impl(std::make_unique<Impl>()) {}

  Str name() const override { return "crazy blur"; }
  utf32 localized_name() const override { return effect_text("crazy_blur", "name"); }
  utf32 localized_desc() const override { return effect_text("crazy_blur", "desc"); }

  // A frame narrower or lower than 6 pixels has no room for a cut: that pass is skipped.
  void apply(Image& frame) override {
    const Impl& settings = *_impl;
    if (settings.fragments < 2 || settings.side < 0 || settings.side > 2)
      return;
    const int cuts = std::min(settings.fragments, most_fragments) - 1;
    const real p = narrow_to_real(settings.power);
    if (settings.side != 1 && frame.w >= 6)
      for (int cut = 0; cut < cuts; ++cut)
        cut_columns(frame, p);
    if (settings.side != 0 && frame.h >= 6)
      for (int cut = 0; cut < cuts; ++cut)
        cut_rows(frame, p);
  }

  std::vector<Shared<Param>> params() override {
    return {
        std::make_shared<Param_int>("fragments", U"fragments", U"count of image fragments",
                                    &_impl->fragments, most_fragments, 2, 1, 2),
        std::make_shared<Param_double>("power", U"power", U"power of blur", &_impl->power, 0.999,
                                       0.001, 0.001, 0.02),
        std::make_shared<Param_int>("side", U"side", U"side mode: 0-horizontal, 1-vertical, 2-all",
                                    &_impl->side, 2, 0, 1, 2),
        std::make_shared<Param_int>("mode", U"mode", U"interpolation mode: 0-neighbor, 1-bilinear",
                                    &_impl->mode, 1, 0, 1, 2)};
  }

private:
  // More fragments, only possible from the file, act as this many: each cut works on the whole
  // frame, so millions of them would stop the game.
  static constexpr int most_fragments = 16;

  struct Impl {
    double power = 0.021; // how far a cut may move, as a share of the side
    int fragments = 3;    // each pass makes fragments - 1 cuts
    int side = 2;         // 0 along x, 1 along y, 2 both
    int mode = 0;         // 0 nearest neighbour, else bilinear
    Image first, second;  // the two pieces of a cut, stretched
  };
  Unique<Impl> _impl;

  Image stretched(cr<Image> piece, int w, int h) const {
    return rescaled(piece, w, h, _impl->mode != 0);
  }

  // The old cut line in 3 .. side - 3, and where it moves, at most p × side away and kept in
  // the same range; both generators are drawn from once per cut.
  static std::pair<int, int> cut_of(int side, real p) {
    const int old_at = static_cast<int>(rndu_fast_b() % static_cast<std::uint32_t>(side - 5)) + 3;
    const real r = rndr_fast();
    const real moved = (r * 2 * p - p) * static_cast<real>(side) + static_cast<real>(old_at);
    // Clamped before the truncation, which gives the same as after it and stays defined.
    const int new_at = moved >= 3 ? static_cast<int>(std::min(moved, real(side - 3))) : 3;
    return {old_at, new_at};
  }

  // The last column belongs to neither piece and keeps its pixels.
  void cut_columns(Image& frame, real p) {
    const int w = frame.w, h = frame.h;
    const auto [d, n] = cut_of(w, p);
    if (n == d)
      return;
    Impl& work = *_impl;
    work.first = stretched(cut(frame, {0, 0, d, h}), n, h);
    work.second = stretched(cut(frame, {d, 0, w - d - 1, h}), w - n - 1, h);
    insert_fast(frame, work.first, {0, 0});
    insert_fast(frame, work.second, Vec(n, 0));
  }

  // The last row belongs to neither piece and keeps its pixels.
  void cut_rows(Image& frame, real p) {
    const int w = frame.w, h = frame.h;
    const auto [d, n] = cut_of(h, p);
    if (n == d)
      return;
    Impl& work = *_impl;
    work.first = stretched(cut(frame, {0, 0, w, d}), w, n);
    work.second = stretched(cut(frame, {0, d, w, h - d - 1}), w, h - n - 1);
    insert_fast(frame, work.first, {0, 0});
    insert_fast(frame, work.second, Vec(0, n));
  }
};

namespace {

[[maybe_unused]] const bool registered = (add_epge<Crazy_blur>(), true);

} // namespace

} // namespace epge
