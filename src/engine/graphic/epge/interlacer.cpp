// Interlacer: refreshes one pixel phase of a grid per frame and keeps the others from earlier
// frames.
#include "engine/graphic/util/interlacer.hpp"

#include "engine/graphic/canvas.hpp"
#include "engine/graphic/epge/effect-texts.hpp"
#include "engine/graphic/epge/registry.hpp"

namespace epge {

class Interlacer : public Base {
public:
  Interlacer() : _impl(std::make_unique<Impl>()) {}

  Str name() const override { return "interlacer"; }
  utf32 localized_name() const override { return effect_text("interlacer", "name"); }
  utf32 localized_desc() const override { return effect_text("interlacer", "desc"); }

  // A new pair of settings, or a frame of another size, starts a black picture.
  void apply(Image& frame) override {
    Impl& state = *_impl;
    if (state.lines == 0 && state.column == 0)
      state.column = 1;
    const bool changed = state.lines != state.built_lines || state.column != state.built_column;
    if (changed || state.refresher.w() != frame.w || state.refresher.h() != frame.h) {
      state.built_lines = state.lines;
      state.built_column = state.column;
      state.refresher =
          ::Interlacer(period_of(state.lines), period_of(state.column), frame.w, frame.h);
    }
    state.refresher.process(frame);
  }

  std::vector<Shared<Param>> params() override {
    return {std::make_shared<Param_int>("lines", U"lines", U"number of lines to skip",
                                        &_impl->lines, 8, 0, 1, 2),
            std::make_shared<Param_int>("column", U"column", U"number of columns to skip",
                                        &_impl->column, 8, 0, 1, 2)};
  }

private:
  struct Impl {
    int lines = 0;  // the period along a row is lines + 1
    int column = 1; // the period along a column is column + 1
    ::Interlacer refresher{1, 2, graphic::width, graphic::height};
    int built_lines = 0, built_column = 0;
  };
  Unique<Impl> _impl;

  // A setting below 0 from the file acts as 0.
  static std::uint32_t period_of(int setting) {
    return setting < 0 ? 1 : static_cast<std::uint32_t>(setting) + 1;
  }
};

namespace {

[[maybe_unused]] const bool registered = (add_epge<Interlacer>(), true);

} // namespace

} // namespace epge
