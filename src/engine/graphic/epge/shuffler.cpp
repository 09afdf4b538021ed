// Shuffler: the frame cut into square blocks that are pasted back at other places of the grid,
// turned by quarter turns, in an arrangement that can drift as the game runs.
#include <climits>

#include "engine/graphic/epge/effect-texts.hpp"
#include "engine/graphic/epge/registry.hpp"
#include "engine/graphic/util/insert.hpp"
#include "engine/graphic/util/rotation.hpp"
#include "engine/graphic/util/threads.hpp"
#include "engine/timing.hpp"

namespace epge {

class Shuffler : public Base {
public:
  Str name() const override { return "shuffler"; }
  utf32 localized_name() const override { return effect_text("shuffler", "name"); }
  utf32 localized_desc() const override { return effect_text("shuffler", "desc"); }

  // A block size below 2 from the file acts as 2; one too large for an image leaves the frame.
  void apply(Image& frame) override {
    const int bs = std::max(block_size, 2);
    if (frame.empty() || bs > Image::max_side)
      return;
    frame_copy.init(frame.w, frame.h);
    copy_pixels(frame_copy, frame);
    const int cols = frame.w / bs + 1, rows = frame.h / bs + 1;
    const std::int32_t base = base_number();
    const auto block_of = [&](int c, int r) {
      const std::int32_t v = block_value(base, c, r);
      const Image block = cut(frame_copy, {c * bs, r * bs, bs, bs}, Image_get_mode::mirror);
      return Placed{rotate_90(block, blocks_rotation ? static_cast<uint>(v & 3) : 0),
                    destination(c, blocks_shuffling ? v : 0, cols) * bs,
                    destination(r, blocks_shuffling ? v : 0, rows) * bs};
    };
    if (!unsafe) {
      for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
          paste(frame, block_of(c, r));
      return;
    }
    // Blocks are cut and turned side by side, then pasted in the same order as above.
    _blocks.resize(static_cast<std::size_t>(cols) * rows);
#pragma omp parallel for collapse(2) schedule(static) num_threads(graphic::pass_threads())
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < cols; ++c)
        _blocks[static_cast<std::size_t>(r) * cols + c] = block_of(c, r);
    for (cr<Placed> block : _blocks)
      paste(frame, block);
  }

  std::vector<Shared<Param>> params() override {
    return {std::make_shared<Param_int>("seed", U"seed",
                                        U"value of the random generator that shuffles image blocks",
                                        &seed, 2147483647, 0, 1, 10),
            std::make_shared<Param_int>("block_size", U"block size", U"size of cut image blocks",
                                        &block_size, 512, 2, 1, 4),
            std::make_shared<Param_bool>("blocks_rotation", U"blocks rotation",
                                         U"apply image block rotation", &blocks_rotation),
            std::make_shared<Param_bool>("blocks_shuffling", U"blocks shuffling",
                                         U"apply image block shuffling", &blocks_shuffling),
            std::make_shared<Param_bool>("randomize_blocks", U"randomize blocks",
                                         U"apply randomization of image blocks", &randomize_blocks),
            std::make_shared<Param_double>("randomization_speed", U"randomization speed",
                                           U"speed of applying image block randomization",
                                           &randomization_speed, 100.0, 0.0, 0.01, 0.03),
            std::make_shared<Param_int>("randomization_style", U"randomization style",
                                        U"mode of randomization algorithm", &randomization_style, 3,
                                        1, 1, 1),
            std::make_shared<Param_bool>("unsafe", U"unsafe", U"but fast)", &unsafe)};
  }

private:
  int seed = 97997;
  int block_size = 55;
  int randomization_style = 2;
  bool blocks_rotation = true;
  bool blocks_shuffling = true;
  bool randomize_blocks = true;
  bool unsafe = false;
  double randomization_speed = 0.12;
  Image frame_copy;

  // A turned block and the corner it goes to, which may lie left of or above the frame.
  struct Placed {
    Image block;
    std::int64_t x = 0, y = 0;
  };
  std::vector<Placed> _blocks;

  // seed + tick_count × speed, truncated toward zero; outside the int range (NaN too) the
  // lowest int.
  std::int32_t base_number() const {
    const double sum = seed + (randomize_blocks ? ryx::tick_count * randomization_speed : 0.0);
    if (!(sum > INT_MIN - 1.0 && sum < INT_MAX + 1.0))
      return INT_MIN;
    return static_cast<std::int32_t>(sum);
  }

  // The block value of the style, in 32-bit wrapping arithmetic with arithmetic shifts.
  std::int32_t block_value(std::int32_t base, int c, int r) const {
    const auto b = static_cast<std::uint32_t>(base);
    const auto uc = static_cast<std::uint32_t>(c), ur = static_cast<std::uint32_t>(r);
    switch (randomization_style) {
      case 2: return static_cast<std::int32_t>(b ^ (uc * ur)) >> 5;
      case 3: return static_cast<std::int32_t>(b * (ur ^ uc)) >> 7;
      default: return static_cast<std::int32_t>(b * ((uc >> 4) ^ (ur >> 5))) >> 7;
    }
  }

  // (index XOR m) rem count, the remainder of truncating division: negative for negative
  // values.
  static std::int64_t destination(int index, std::int32_t m, int count) {
    return (index ^ m) % count;
  }

  static void paste(Image& frame, cr<Placed> placed) {
    insert_fast(frame, placed.block, Vec(static_cast<real>(placed.x), static_cast<real>(placed.y)));
  }
};

namespace {

[[maybe_unused]] const bool registered = (add_epge<Shuffler>(), true);

} // namespace

} // namespace epge
