// Epilepsy: every pixel's index combined with a new random byte every frame.
#include "engine/graphic/epge/byte-op.hpp"
#include "engine/graphic/epge/effect-texts.hpp"
#include "engine/graphic/epge/registry.hpp"
#include "util/math/random.hpp"

namespace epge {

class Epilepsy : public Base {
public:
  Epilepsy() : _impl(std::make_unique<Impl>()) {}

  Str name() const override { return "epilepsy"; }
  utf32 localized_name() const override { return effect_text("epilepsy", "name"); }
  utf32 localized_desc() const override { return effect_text("epilepsy", "desc"); }

  void apply(Image& frame) override {
    // The position in this table is the mode number, so the order must match the parameter's
    // description and the settings already saved.
    static constexpr Byte_op ops[]{Byte_op::bit_xor, Byte_op::bit_and,  Byte_op::bit_or,
                                   Byte_op::add,     Byte_op::multiply, Byte_op::max,
                                   Byte_op::min,     Byte_op::average};
    const int mode = _impl->mode;
    // A mode outside 0 .. 7 falls back to XOR. The default 2 picks OR: a pixel 0x12 with the byte
    // 0x41 becomes 0x53.
    const Byte_op op = mode >= 0 && mode < std::ssize(ops) ? ops[mode] : Byte_op::bit_xor;
    combine_pixels(frame, op, static_cast<std::uint8_t>(rndu_fast()));
  }

  std::vector<Shared<Param>> params() override {
    // The parameter points into the heap-allocated settings, so a changed mode takes effect at the
    // next apply.
    return {std::make_shared<Param_int>("mode", U"mode",
                                        U"pixel blending modes:\n  0 - XOR, 1 - &, 2 - |, 3 - +,\n "
                                        U" 4 - *,   5 - >, 6 - <, 7 - average",
                                        &_impl->mode, 7, 0, 1, 1)};
  }

private:
  struct Impl {
    int mode = 2;
  };
  Unique<Impl> _impl;
};

namespace {

// The comma expression makes the registering call an initialiser, run during static
// initialisation.
[[maybe_unused]] const bool registered = (add_epge<Epilepsy>(), true);

} // namespace

} // namespace epge
