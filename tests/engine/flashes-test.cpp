// Flashes: bright pixels that, by chance, emit stars of light.
#include <fmt/core.h>

#include "engine/epge-support.hpp"
#include "engine/graphic/image/blend.hpp"
#include "engine/graphic/quality.hpp"
#include "engine/graphic/util/light.hpp"
#include "engine/random-drawing.hpp"
#include "port/os/calendar.hpp"
#include "support/pictures.hpp"
#include "util/math/random.hpp"

namespace {

// Sets up what the effect's decisions depend on. The effect seeds its own generator from the
// calendar second when it is made, so the clock has to be fixed before a test calls effect_of.
struct Flashes_effect : Epge_test {
  Flashes_effect() {
    graphic::light_quality = Light_quality::high;
    os::set_calendar_clock([] { return std::time_t{1'700'000'123}; });
  }
};

// How many flashes the effect drew into the frame: each draws one random radius.
int flashes_in(epge::Base& effect, Image& frame) {
  // Counts by replay: after the frame, the next number of the shared generator is noted, the
  // generator is rewound, and numbers are drawn until that one turns up. After three flashes it is
  // the fourth, so three are passed over. The count holds as long as nothing else in apply draws
  // from this generator and the noted number does not occur earlier.
  set_rnd_seed(31);
  effect.apply(frame);
  const real next = rndr_fast();
  set_rnd_seed(31);
  int draws = 0;
  while (rndr_fast() != next)
    ++draws;
  return draws;
}

TEST_F(Flashes_effect, only_pixels_at_the_threshold_flash) {
  // One row and diagonal stars: no flash can light a later pixel.
  Image row(120, 1, Pal8::black);
  // Falling thresholds let in one more value at a time: 222, 254 and 255 have full brightness,
  // then come 221, 253 and finally 200.
  const int values[]{221, 222, 253, 254, 255, 200};
  for (int i = 0; i < 6; ++i)
    row(10 + 20 * i, 0) = values[i];
  for (const auto& [threshold, flashes] :
       {std::pair{"1", 3}, {"0.99", 4}, {"0.95", 5}, {"0.9", 6}}) {
    // The key threadid carries the brightness threshold. With a chance of 1 no candidate is turned
    // down, so the count depends on the threshold alone.
    const auto effect =
        effect_of("flashes", {{"threadid", threshold}, {"chance", "1"}, {"type", "1"}});
    // The effect draws into the frame it reads, so each threshold needs a fresh copy.
    Image frame = row;
    EXPECT_EQ(flashes_in(*effect, frame), flashes) << threshold;
  }
}

TEST_F(Flashes_effect, dark_candidates_draw_nothing_but_use_their_numbers) {
  // A threshold of 0 makes even black pixels candidates. Their radius is scaled by a brightness of
  // 0, so each of the 100 draws its random number but leaves no light.
  const auto effect = effect_of("flashes", {{"threadid", "0"}, {"chance", "1"}});
  Image frame(10, 10, Pal8::black);
  EXPECT_EQ(flashes_in(*effect, frame), 100);
  EXPECT_THAT(frame.pixels, testing::Each(Pal8(Pal8::black)));

  // Of two effects made in the same second, the one that went through a black frame decides
  // otherwise on the next.
  const auto fresh = effect_of("flashes", {{"chance", "0.5"}});
  const auto used = effect_of("flashes", {{"chance", "0.5"}, {"threadid", "0"}});
  Image black(10, 10, Pal8::black);
  // Each of the 100 candidates advances the effect's own generator, while fresh still stands at
  // the seed.
  used->apply(black);
  // From here both effects have the same settings, so what differs is just the state of their
  // generators.
  param_of(*fresh, "threadid")->set_value("0.5");
  param_of(*used, "threadid")->set_value("0.5");
  const Image grey(64, 64, 150);
  set_rnd_seed(8);
  const Image from_fresh = applied(*fresh, grey);
  // Rewinding the shared generator gives both runs the same radii to draw from, so it cannot be
  // the cause of the difference.
  set_rnd_seed(8);
  EXPECT_FALSE(std::ranges::equal(applied(*used, grey), from_fresh));
}

TEST_F(Flashes_effect, early_flashes_make_later_candidates_when_every_candidate_flashes) {
  Image frame(40, 40, Pal8::black);
  frame(5, 5) = Pal8::white;
  const auto effect = effect_of("flashes", {{"chance", "1"}, {"threadid", "0.3"}});
  // At the start a single pixel passes the threshold. Its star lights pixels that the scan reaches
  // later, and since they are read at that moment, they flash too.
  EXPECT_GT(flashes_in(*effect, frame), 1);
}

TEST_F(Flashes_effect, diagonal_stars_leave_the_straight_neighbours_dark) {
  // Type 1 has diagonal rays alone; type 0 adds the horizontal and vertical ones.
  for (const auto& [type, straight_lit] : {std::pair{"1", false}, {"0", true}}) {
    Image frame(41, 41, Pal8::black);
    frame(20, 20) = Pal8::white;
    const auto effect = effect_of("flashes", {{"chance", "1"}, {"threadid", "1"}, {"type", type}});
    set_rnd_seed(2);
    effect->apply(frame);
    const bool diagonal = frame(21, 21) != 0 || frame(19, 19) != 0;
    const bool straight = frame(21, 20) != 0 || frame(20, 21) != 0 || frame(19, 20) != 0;
    EXPECT_TRUE(diagonal) << type;
    EXPECT_EQ(straight, straight_lit) << type;
  }
}

TEST_F(Flashes_effect, two_made_in_one_second_decide_alike) {
  const Image picture = [] {
    Image image(64, 48);
    for (int i = 0; i < image.size; ++i)
      image[i] = i * 37 % 256;
    return image;
  }();
  const auto first = effect_of("flashes"), second = effect_of("flashes");
  set_rnd_seed(4);
  const Image one = applied(*first, picture);
  set_rnd_seed(4);
  EXPECT_TRUE(std::ranges::equal(applied(*second, picture), one));
  // One second later the seed is another one, and with the same radii on offer the choice of
  // flashing pixels changes.
  os::set_calendar_clock([] { return std::time_t{1'700'000'124}; });
  const auto later = effect_of("flashes");
  set_rnd_seed(4);
  EXPECT_FALSE(std::ranges::equal(applied(*later, picture), one));
}

// The scan as its rule says: every pixel in order, read at that moment; a candidate takes two
// steps of the minimal standard generator seeded from the calendar second.
struct Reference_flashes {
  int type, radius;
  double chance, threshold;
  bool halo;
  // The generator's last number. It must start between 1 and modulus - 1, since from 0 each step
  // would give 0 again.
  std::uint64_t state;

  static constexpr std::uint64_t modulus = 2'147'483'647;

  // Builds one number in [0, 1) from two steps, the first as the low part and the second as the
  // high part, so their order matters. From state 1 the steps give 16806 and 282475248, and the
  // result is about 0.1315. Rounding could reach 1.0, so the result is capped just below it, and a
  // chance of 1 accepts every candidate.
  double unit() {
    // The product stays below 2^46, so 64 bits hold it before the remainder is taken.
    const auto step = [&] { return static_cast<double>(state = state * 16'807 % modulus) - 1; };
    const double low = step(), high = step(), range = modulus - 1.0;
    return std::min((low + high * range) / (range * range), std::nextafter(1.0, 0.0));
  }

  // Changes the frame while scanning it, row by row, so light drawn by one flash can turn later
  // pixels into candidates.
  void apply(Image& frame) {
    const std::uint8_t flags = Light::infinite | Light::shrink | Light::random_radius |
                               Light::diagonal_rays | (type != 1 ? Light::cross_rays : 0) |
                               (halo ? 0 : Light::no_sphere);
    for (int y = 0; y < frame.h; ++y)
      for (int x = 0; x < frame.w; ++x) {
        const real b = pal8_brightness[frame(x, y)];
        // The order of the two tests matters: unit is not called for a pixel below the threshold,
        // so such pixels use no numbers. Swapping them would shift every later decision.
        if (threshold > b || unit() > chance)
          continue;
        // The radius shrinks with brightness and is cut to a whole number: 16 at a brightness of
        // 0.7 gives 11. It must not be negative here, as that conversion to an unsigned type is
        // undefined.
        const Light light{0,
                          0,
                          blend_max,
                          blend_max,
                          static_cast<std::uint64_t>(static_cast<real>(radius) * b),
                          flags};
        light.draw(frame, Vec(static_cast<real>(x), static_cast<real>(y)));
      }
  }
};

TEST_F(Flashes_effect, flash_as_the_plain_scan_on_random_frames) {
  Random_drawing random(77);
  const Reference_flashes cases[]{{0, 16, 0.1, 0.75, false, 0}, {1, 40, 0.5, 0.3, true, 0},
                                  {0, 5, 1, 0, false, 0},       {0, 100, 0.02, 0.95, false, 0},
                                  {1, 1, 0.3, 1, true, 0},      {0, 16, 0.1, 0.55, false, 0}};
  // High quality renders a sphere for every halo: a smaller frame keeps that to seconds.
  for (const Light_quality quality : {Light_quality::medium, Light_quality::high})
    for (const Veci size : {quality == Light_quality::high ? Veci(128, 96) : Veci(512, 384),
                            Veci(17, 3), Veci(1, 40)})
      for (Reference_flashes reference : cases) {
        graphic::light_quality = quality;
        // The same second as the fixture's clock, which is what the effect seeds itself from.
        reference.state = 1'700'000'123 % Reference_flashes::modulus;
        const auto effect =
            effect_of("flashes", {{"type", std::to_string(reference.type)},
                                  {"radius", std::to_string(reference.radius)},
                                  {"chance", fmt::format("{}", reference.chance)},
                                  {"threadid", fmt::format("{}", reference.threshold)},
                                  {"halo", reference.halo ? "on" : "off"}});
        Image expected = random.picture(size.x, size.y), drawn = expected;
        for (int frame = 0; frame < 3; ++frame) { // the generator runs on across frames
          set_rnd_seed(40 + frame);
          set_light_noise_state(frame + 1);
          reference.apply(expected);
          // The reference has used up random numbers and light noise, so both are put back before
          // the effect draws the same frame. The two images are carried over, so an early
          // difference would grow.
          set_rnd_seed(40 + frame);
          set_light_noise_state(frame + 1);
          effect->apply(drawn);
          ASSERT_EQ(drawn.pixels, expected.pixels)
              << size.x << "x" << size.y << " radius " << reference.radius << " threshold "
              << reference.threshold << " frame " << frame;
        }
      }
}

TEST_F(Flashes_effect, a_negative_radius_from_the_file_draws_nothing) {
  const auto effect =
      effect_of("flashes", {{"radius", "-40"}, {"chance", "1"}, {"threadid", "0.5"}});
  Image frame(16, 16, 150);
  // All 256 pixels are candidates and still draw their number, though a negative radius lights
  // nothing.
  EXPECT_EQ(flashes_in(*effect, frame), 256);
  EXPECT_THAT(frame.pixels, testing::Each(Pal8(150)));
  param_of(*effect, "radius")->set_value("16"); // where the same frame does light up
  EXPECT_EQ(flashes_in(*effect, frame), 256);
  EXPECT_THAT(frame.pixels, testing::Contains(testing::Ne(Pal8(150))));
}

} // namespace
