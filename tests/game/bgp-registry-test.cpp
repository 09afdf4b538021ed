/*
 * Checks the table of named background patterns: how makers get in, how a name is turned into an
 * instance, and how creation falls back to other names when one is unknown or its maker fails. The
 * registry is one shared object, so the fixture swaps it for an empty one and each registry test
 * fills in its own makers. Patterns that paint one plain colour let drawn_by tell from a single
 * pixel which maker ran. A separate test covers the wrapper that turns elapsed time into frame
 * numbers.
 */
#include "game/bgp/bgp-registry.hpp"

#include "game/bgp/bgp-wrapper.hpp"
#include "support/checks.hpp"
#include "support/log-capture.hpp"
#include "util/math/random.hpp"

namespace {

struct Plain : bgp::Bgp {
  void draw(Image& dst) override { dst.fill(Pal8(1)); }
};
struct Other : bgp::Bgp {
  void draw(Image& dst) override { dst.fill(Pal8(2)); }
};

// Its constructor runs during static initialization, which is how a pattern gets registered
// without a call from main.
const bgp::Registrator<Plain> plain_registrator("test_plain");

// A plain function is the template argument of Bgp_wrapper and cannot capture anything, so it
// reports through this global. The -1 means that no frame has been drawn.
int last_frame = -1;
void frame_recorder(Image&, int frame) { last_frame = frame; }

// Each test sees only the patterns it registers.
struct Bgp_registry_test : testing::Test {
  // The swap happens while the fixture is built, before the test body. The old contents stay in
  // saved, where test_plain is found only if no earlier fixture has emptied the registry.
  bgp::Registry saved = std::exchange(bgp::get_registry(), {});

  static Pal8 drawn_by(cr<Shared<bgp::Bgp>> pattern) {
    Image image(1, 1, Pal8(0));
    pattern->draw(image);
    return image[0];
  }
};

TEST_F(Bgp_registry_test, registrators_fill_the_registry_before_main) {
  EXPECT_TRUE(saved.contains("test_plain"));
  // The capture has to exist before the registration, whose log line it checks.
  const Log_capture log;
  bgp::registrate("Plain", [] { return std::make_shared<Plain>(); });
  EXPECT_THAT(log.text(), HasSubstr("Добавлен фоновой узор \"Plain\""));
  EXPECT_THAT(bgp::get_list(), ElementsAre("Plain"));
}

TEST_F(Bgp_registry_test, a_later_maker_replaces_the_earlier) {
  bgp::registrate("Empty", [] { return std::make_shared<Plain>(); });
  bgp::registrate("Empty", [] { return std::make_shared<Other>(); });
  EXPECT_EQ(drawn_by(bgp::make("Empty")), Pal8(2));
}

TEST_F(Bgp_registry_test, unknown_names_give_a_registered_pattern) {
  bgp::registrate("a", [] { return std::make_shared<Plain>(); });
  bgp::registrate("b", [] { return std::make_shared<Plain>(); });
  // Both makers build the same type, so the result does not depend on which one is picked. The
  // empty name takes the same path as an unknown one, and a fresh log for each name lets the count
  // start at zero.
  for (const Str name : {"nope", ""}) {
    const Log_capture log;
    EXPECT_EQ(drawn_by(bgp::make(name)), Pal8(1));
    EXPECT_EQ(
        log.count("не удалось найти фон с именем \"" + name + "\", будет выбран случайный фон"), 1);
  }
}

TEST_F(Bgp_registry_test, a_single_name_is_picked_without_drawing_a_number) {
  bgp::registrate("only", [] { return std::make_shared<Plain>(); });
  set_rnd_seed(7);
  const auto expected_next = rndu_fast();
  set_rnd_seed(7);
  EXPECT_EQ(bgp::random_name(), "only");
  // The same number follows as without the call, so picking from one name leaves the shared
  // generator untouched. Code that replays seeds can depend on this.
  EXPECT_EQ(rndu_fast(), expected_next);
}

TEST_F(Bgp_registry_test, broken_makers_fall_back_to_one_that_works) {
  int broken_calls = 0;
  const auto broken = [&]() -> Shared<bgp::Bgp> {
    ++broken_calls;
    throw ryx::Error("broken");
  };
  for (const Str name : {"t1", "t2", "t3", "t4"})
    bgp::registrate(name, broken);
  // An empty function counts as a maker that fails, just like one that throws.
  bgp::registrate("empty maker", {});
  bgp::registrate("works", [] { return std::make_shared<Other>(); });
  for (int seed = 1; seed <= 20; ++seed) {
    set_rnd_seed(seed);
    broken_calls = 0;
    EXPECT_EQ(drawn_by(bgp::make("t1")), Pal8(2));
    // The bound is one call for t1 by name plus at most one for each of t1 to t4 in the round that
    // follows. Picking again without crossing out failed names could go past 5 for some of the
    // twenty seeds.
    EXPECT_LE(broken_calls, 5);
  }
}

TEST_F(Bgp_registry_test, gives_up_when_no_pattern_can_be_made) {
  int calls = 0;
  bgp::registrate("t1", [&]() -> Shared<bgp::Bgp> {
    ++calls;
    // This is a standard exception and not a ryx::Error, so the fallback has to catch both kinds.
    throw std::runtime_error("broken");
  });
  bgp::registrate("t2", {});
  const Log_capture log;
  EXPECT_EQ(error_of([] { bgp::make("t1"); }), "не удалось создать ни один фоновой узор");
  EXPECT_EQ(calls, 2); // asked for by name, then once more in the round
  // Three failed tries match the three messages: t1 by name, then t1 and t2 in the round.
  EXPECT_EQ(log.count("не удалось найти фон с именем"), 3);
}

TEST_F(Bgp_registry_test, an_empty_registry_is_an_error) {
  EXPECT_EQ(error_of([] { bgp::get_list(); }), "список фоновых узоров пуст");
  EXPECT_EQ(error_of([] { bgp::random_name(); }), "список фоновых узоров пуст");
  EXPECT_EQ(error_of([] { bgp::make("x"); }), "список фоновых узоров пуст");
}

TEST(Bgp_wrapper, passes_sixty_frame_numbers_per_second_of_updates) {
  bgp::Bgp_wrapper<frame_recorder> pattern;
  Image image(1, 1);
  pattern.draw(image);
  EXPECT_EQ(last_frame, 0);
  // 0.999 * 60 = 59.94 is cut to 59. The wrapper adds up time and not frames: rounded on its own,
  // the next 0.001 would add nothing and the number would stay at 59.
  pattern.update(0.999);
  pattern.draw(image);
  EXPECT_EQ(last_frame, 59);
  pattern.update(0.001);
  pattern.draw(image);
  EXPECT_EQ(last_frame, 60);
}

} // namespace
