/*
 * Reads animation frames from JSON and checks the directions they prepare: for each heading a
 * frame picks one sprite out of a ring of turned copies. The source and the turned sprites live in
 * the shared ryx::store_sprite under names made from the sprite path, while frames refer to them
 * without owning them. Tests therefore store a source first and then read the frame. Expected
 * pictures are made by calling rotate_sprite and rotate_90 directly.
 */
#include "engine/graphic/animation/frame.hpp"

#include <cmath>
#include <limits>

#include "engine/graphic/animation/anim-reader.hpp"
#include "engine/graphic/animation/derived-sprite.hpp"
#include "engine/graphic/sprite/sprite-store.hpp"
#include "engine/graphic/util/rotation.hpp"
#include "support/anim-support.hpp"
#include "support/checks.hpp"
#include "support/log-capture.hpp"

namespace {

using nlohmann::json;

struct Frame_test : testing::Test {
  // Wraps the description in an animation with one frame. The returned pointer keeps that frame
  // alive after the animation is gone.
  static Shared<Frame> only_frame(cr<json> frame) {
    const auto anim = read_anim({{"frames", {{"f", frame}}}});
    return anim->frames.at(0);
  }

  // The index of the direction drawn for the heading, or -1 for none.
  static int direction_for(cr<Frame> frame, real degree) {
    const Sprite_ctx* found = frame.get_from_xfrag(degree);
    return found ? static_cast<int>(found - frame.directs().data()) : -1;
  }
};

TEST_F(Frame_test, frames_play_in_ascending_key_order_and_have_names_of_their_own) {
  const auto anim = read_anim(
      {{"frames",
        {{"1", {{"duration", 1}}}, {"2", {{"duration", 2}}}, {"10", {{"duration", 10.5}}}}}});
  ASSERT_EQ(anim->frames.size(), 3u);
  // Keys are ordered as text, so "10" comes before "2" and its duration of 10.5 is in second
  // place.
  EXPECT_EQ(anim->frames[0]->duration, 1);
  EXPECT_EQ(anim->frames[1]->duration, 10.5f);
  EXPECT_EQ(anim->frames[2]->duration, 2);
  EXPECT_THAT(anim->frames[0]->name, StartsWith("Frame_UID_"));
  EXPECT_NE(anim->frames[0]->name, anim->frames[1]->name);
}

TEST_F(Frame_test, reads_the_defaults_and_every_key) {
  stored_sprite("s.png", arrow_rows());
  const auto plain = only_frame(json::object());
  EXPECT_EQ(plain->duration, 0);
  EXPECT_EQ(plain->directions, 0u);
  EXPECT_EQ(plain->ccf, Color_compute::most_common);
  EXPECT_EQ(plain->cgp, Color_get_pattern::cross);
  EXPECT_EQ(plain->rotate_offset, Vec{});
  EXPECT_EQ(plain->source.offset, Vec{});
  EXPECT_TRUE(plain->source.expired());
  EXPECT_EQ(plain->degree_offset, 0);

  const auto full = only_frame({{"duration", 0.25},
                                {"directions", 2},
                                {"ccf", "average"},
                                {"cgp", "box"},
                                {"rotate offset", {3, 4}},
                                {"sprite path", "s.png"},
                                {"sprite offset", {-5, 6, 99}}});
  EXPECT_EQ(full->duration, 0.25f);
  EXPECT_EQ(full->directions, 2u);
  EXPECT_EQ(full->ccf, Color_compute::average);
  EXPECT_EQ(full->cgp, Color_get_pattern::box);
  EXPECT_EQ(full->rotate_offset, Vec(3, 4));
  // The third number of the sprite offset is ignored.
  EXPECT_EQ(full->source.offset, Vec(-5, 6));
  EXPECT_EQ(full->source.sprite(), ryx::store_sprite.held("s.png"));

  // Empty names and an empty offset are accepted like missing keys and give the defaults.
  EXPECT_EQ(only_frame({{"ccf", ""}, {"cgp", ""}, {"sprite offset", json::array()}})->ccf,
            Color_compute::most_common);
  stored_sprite("sub/s.png", arrow_rows());
  // A backslash in the path is turned into a slash before the lookup, so both spellings find the
  // same sprite.
  EXPECT_EQ(only_frame({{"sprite path", "sub\\s.png"}})->source.sprite(),
            ryx::store_sprite.held("sub/s.png"));
  EXPECT_EQ(only_frame({{"ccf", "max"}})->ccf, Color_compute::max);
  EXPECT_EQ(only_frame({{"ccf", "min"}})->ccf, Color_compute::min);
}

TEST_F(Frame_test, bad_descriptions_throw) {
  try {
    only_frame({{"ccf", "median"}});
    ADD_FAILURE() << "nothing thrown";
  } catch (const std::out_of_range& error) {
    // The text comes from the C++ library's map lookup: an unknown name is reported by that
    // exception, passed on unchanged.
    EXPECT_STREQ(error.what(), "unordered_map::at");
  }
  EXPECT_THROW(only_frame({{"cgp", "ring"}}), std::out_of_range);
  // The second coordinate is missing, which is an error here, unlike the empty sprite offset
  // above.
  EXPECT_THROW(only_frame({{"rotate offset", json::array({1})}}), json::out_of_range);
  EXPECT_THROW(only_frame({{"sprite offset", "1, 2"}}), json::type_error);
  EXPECT_THROW(only_frame({{"duration", "long"}}), json::type_error);
  EXPECT_THROW(only_frame("frame"), json::type_error);
  EXPECT_THROW(read_anim({{"frames", json::array({json::object()})}}), json::type_error);
  // A negative count is refused with a message of its own instead of being turned into an unsigned
  // number.
  EXPECT_EQ(error_of([] { only_frame({{"directions", -4}}); }), "negative \"directions\": -4");
}

TEST_F(Frame_test, frames_without_a_sprite_or_directions_draw_nothing) {
  stored_sprite("s.png", arrow_rows());
  const auto no_directions = only_frame(frame_json("s.png", 0));
  EXPECT_TRUE(no_directions->directs().empty());
  // No directions means a step of 0, not a division by zero.
  EXPECT_EQ(no_directions->degree_step(), 0);
  EXPECT_EQ(no_directions->get_from_xfrag(0), nullptr);

  Log_capture log;
  const auto missing = only_frame(frame_json("missing.png", 8));
  // Eight directions were asked for, but without a source none is made. It is logged once, and
  // drawing simply finds nothing.
  EXPECT_TRUE(missing->directs().empty());
  EXPECT_EQ(missing->get_from_xfrag(90), nullptr);
  EXPECT_EQ(log.count("ctx sprite is empty"), 1);
}

TEST_F(Frame_test, one_direction_draws_the_source_itself_for_every_heading) {
  const auto source = stored_sprite("s.png", arrow_rows());
  const auto frame = only_frame(frame_json("s.png", 1, {{"sprite offset", {-1, -2}}}));
  EXPECT_EQ(frame->degree_step(), 360);
  for (const real degree : {0.f, 179.f, 359.9f, 360.f}) {
    const Sprite_ctx* direction = frame->get_from_xfrag(degree);
    ASSERT_NE(direction, nullptr);
    // The very sprite from the store is used, not a turned copy, and its offset stays as given.
    EXPECT_EQ(direction->sprite(), source);
    EXPECT_EQ(direction->offset, Vec(-1, -2));
  }
}

TEST_F(Frame_test, a_heading_picks_the_direction_with_the_nearest_centre_and_always_wraps) {
  stored_sprite("s.png", arrow_rows());
  const auto frame = only_frame(frame_json("s.png", 8));
  ASSERT_EQ(frame->directs().size(), 8u);
  EXPECT_EQ(frame->degree_step(), 45);
  constexpr real nan = std::numeric_limits<real>::quiet_NaN();
  constexpr real inf = std::numeric_limits<real>::infinity();
  // Half a step is added before dividing by 45, so direction 1 begins at 22.5. At 337.5 the sum
  // reaches 360 and wraps to 0; -30 counts as 330 and gives 7; 1e9 leaves 280 and gives 6.
  // Headings that are not finite fall back to 0.
  const std::vector<std::pair<real, int>> cases{
      {0, 0},      {22.49f, 0}, {22.5f, 1}, {90, 2},   {200, 4},  {337.5f, 0}, {350, 0}, {360, 0},
      {360.5f, 0}, {450, 2},    {-30, 7},   {-360, 0}, {1e9f, 6}, {nan, 0},    {inf, 0}, {-inf, 0}};
  for (const auto& [degree, expected] : cases)
    EXPECT_EQ(direction_for(*frame, degree), expected) << "heading " << degree;

  Frame turned_by_offset = *frame;
  turned_by_offset.degree_offset = 90;
  EXPECT_EQ(direction_for(turned_by_offset, 0), 2);
  // 300 + 90 = 390 wraps to 30, which is nearest to the centre at 45.
  EXPECT_EQ(direction_for(turned_by_offset, 300), 1);
}

TEST_F(Frame_test, a_multiple_of_four_turns_a_quarter_and_makes_the_rest_by_quarter_turns) {
  const auto source = stored_sprite("ship.png", arrow_rows());
  const auto frame = only_frame(frame_json("ship.png", 8, {{"sprite offset", {-1, -2}}}));
  const auto directs = frame->directs();
  ASSERT_EQ(directs.size(), 8u);

  // rotate_sprite takes the offset by reference and moves it along with the picture, so each call
  // needs a fresh copy of the starting offset.
  Vec offset{-1, -2};
  const Sprite first = rotate_sprite(*source, 0, offset);
  EXPECT_TRUE(same_picture(*directs[0].sprite(), first));
  EXPECT_EQ(directs[0].offset, offset);
  Vec turned_offset{-1, -2};
  EXPECT_TRUE(same_picture(*directs[1].sprite(), rotate_sprite(*source, 45, turned_offset)));
  EXPECT_EQ(directs[1].offset, turned_offset);

  // With eight directions a quarter turn is two steps, so directions 0 and 1 are rotated from the
  // source and each later one is the direction two before it, turned by 90 degrees.
  for (std::size_t i = 2; i < 8; ++i) {
    cr<Sprite_ctx> earlier = directs[i - 2];
    const Sprite expected = rotate_90(*earlier.sprite(), 1);
    EXPECT_TRUE(same_picture(*directs[i].sprite(), expected)) << "direction " << i;
    const Vec o = earlier.offset;
    // A quarter turn takes (x, y) to (-y, x), and the width is then subtracted to reach the new
    // top left corner. An offset of (-1, -2) and a turned width of 5 give (2 - 4, -1) = (-2, -1).
    EXPECT_NEAR(directs[i].offset.x, -o.y - (expected.image.w - 1), 1e-5) << "direction " << i;
    EXPECT_NEAR(directs[i].offset.y, o.x, 1e-5) << "direction " << i;
  }
  for (std::size_t i = 0; i < 8; ++i) {
    // The directions are stored as the source's path with the index added, from ship.png.0 to
    // ship.png.7, and marked as generated.
    const auto sprite = ryx::store_sprite.held("ship.png." + std::to_string(i));
    ASSERT_NE(sprite, nullptr) << i;
    EXPECT_EQ(sprite, directs[i].sprite());
    EXPECT_TRUE(sprite->generated);
  }
  EXPECT_EQ(ryx::store_sprite.held("ship.png.8"), nullptr);
}

TEST_F(Frame_test, other_counts_turn_every_direction) {
  const auto source = stored_sprite("s.png", arrow_rows());
  const auto frame = only_frame(
      frame_json("s.png", 3, {{"rotate offset", {1, 0}}, {"ccf", "max"}, {"cgp", "box"}}));
  ASSERT_EQ(frame->directs().size(), 3u);
  EXPECT_EQ(frame->degree_step(), 120);
  // Three is not a multiple of four, so no quarter turns can be shared: each direction is rotated
  // from the source by 0, 120 or 240 degrees with the frame's own colour settings.
  for (std::size_t i = 0; i < 3; ++i) {
    Vec offset;
    const Sprite expected = rotate_sprite(*source, 120.f * i, offset, {1, 0},
                                          Color_get_pattern::box, Color_compute::max);
    cr<Sprite_ctx> direction = frame->directs()[i];
    EXPECT_EQ(direction.sprite(), ryx::store_sprite.held("s.png." + std::to_string(i)));
    EXPECT_TRUE(same_picture(*direction.sprite(), expected)) << i;
    EXPECT_EQ(direction.offset, offset) << i;
  }
}

TEST_F(Frame_test, a_frame_sharing_a_sprite_path_leaves_the_earlier_frame_drawable) {
  stored_sprite("s.png", arrow_rows());
  const auto first = only_frame(frame_json("s.png", 4));
  const auto same = only_frame(frame_json("s.png", 4));
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_FALSE(first->directs()[i].expired()) << i;
    // The second frame finds equal pictures under the same names and shares them. Storing them
    // anew would drop the sprites that the first frame refers to.
    EXPECT_EQ(first->directs()[i].sprite(), same->directs()[i].sprite()) << i;
  }

  // The source changes under the same path: the new directions get names of their own.
  stored_sprite("s.png", {{50, 50}, {0, 60}});
  const auto other = only_frame(frame_json("s.png", 4));
  for (std::size_t i = 0; i < 4; ++i) {
    const Str name = "s.png." + std::to_string(i);
    EXPECT_FALSE(first->directs()[i].expired()) << i;
    EXPECT_EQ(first->directs()[i].sprite(), ryx::store_sprite.held(name));
    // The plain name is still taken by the old picture, so the new one goes beside it with #2.
    EXPECT_EQ(other->directs()[i].sprite(), ryx::store_sprite.held(name + "#2"));
  }
  // Reading it again finds the pictures it made before.
  const auto again = only_frame(frame_json("s.png", 4));
  EXPECT_EQ(again->directs()[3].sprite(), other->directs()[3].sprite());
}

TEST_F(Frame_test, a_dropped_direction_sprite_draws_nothing) {
  stored_sprite("s.png", arrow_rows());
  const auto frame = only_frame(frame_json("s.png", 4));
  // The store is the owner of the turned sprites, so emptying it leaves the frame with expired
  // references, and the lookup answers with null.
  ryx::store_sprite.clear();
  EXPECT_EQ(frame->get_from_xfrag(0), nullptr);
}

TEST_F(Frame_test, a_copied_frame_keeps_the_name_but_uses_up_a_number) {
  stored_sprite("s.png", arrow_rows());
  const auto frame = only_frame(frame_json("s.png", 2));
  const Frame copy = *frame;
  const Frame next;
  EXPECT_EQ(copy.name, frame->name);
  const auto number = [](cr<Str> name) {
    return std::stoull(name.substr(Str("Frame_UID_").size()));
  };
  // The copy takes the number after the original's although it keeps the original's name, so the
  // next new frame is two ahead. No other frame may be made between these lines.
  EXPECT_EQ(number(next.name), number(frame->name) + 2);
  EXPECT_EQ(copy.degree_step(), 180);
  ASSERT_EQ(copy.directs().size(), 2u);
  EXPECT_EQ(copy.directs()[1].sprite(), frame->directs()[1].sprite());
  EXPECT_EQ(copy.source.sprite(), frame->source.sprite());
}

TEST_F(Frame_test, a_copied_sprite_hold_finds_the_stores_sprite_again) {
  const auto stored = stored_sprite("s.png", arrow_rows());
  const Sprite_ctx original(stored, {2, 3});
  const Sprite_ctx copy = original;
  EXPECT_EQ(copy.sprite(), stored);
  EXPECT_EQ(copy.offset, Vec(2, 3));

  // The store has replaced it: the copy gets the store's sprite of that path.
  const auto replacement = stored_sprite("s.png", {{1}});
  // The old sprite is still alive through the local pointer, so the change comes from looking the
  // path up in the store, not from an expired reference.
  EXPECT_EQ(Sprite_ctx(original).sprite(), replacement);

  // The store has none of that path: a copy of the picture is stored beside it.
  auto loose = std::make_shared<Sprite>(sprite_of({{7}}));
  loose->set_path("loose.png");
  const Sprite_ctx from_loose = Sprite_ctx(loose, {});
  // The temporary copy is gone after this line. The sprite remains because the store now holds it
  // too.
  const auto copied = Sprite_ctx(from_loose).sprite();
  ASSERT_NE(copied, nullptr);
  EXPECT_NE(copied, loose);
  EXPECT_EQ(copied, ryx::store_sprite.held("loose.png.copy"));
  EXPECT_TRUE(copied->generated);
  EXPECT_TRUE(same_picture(*copied, *loose));

  // The sprite's one owner is a temporary, so the reference has expired by the next line. Copying
  // it must not fail and keeps the offset.
  const Sprite_ctx dead(std::make_shared<Sprite>(), {5, 5});
  const Sprite_ctx copy_of_dead = dead;
  EXPECT_TRUE(copy_of_dead.expired());
  EXPECT_EQ(copy_of_dead.offset, Vec(5, 5));
}

TEST(Derived_sprite, never_replaces_what_the_store_holds) {
  // The store is shared between tests, so a leftover "d" would shift the numbers expected below.
  ryx::store_sprite.clear();
  const auto first = keep_derived_sprite("d", sprite_of({{1}}));
  EXPECT_TRUE(first->generated);
  EXPECT_EQ(first->path(), "d");
  EXPECT_EQ(keep_derived_sprite("d", sprite_of({{1}})), first);
  const auto second = keep_derived_sprite("d", sprite_of({{2}}));
  EXPECT_EQ(second->path(), "d#2");
  // Pictures of different sizes count as different, even when their first pixels match.
  const auto third = keep_derived_sprite("d", sprite_of({{1, 1}}));
  EXPECT_EQ(third->path(), "d#3");
  // "d" holds another picture, so the search goes on to "d#2" and returns that sprite instead of
  // adding a fourth.
  EXPECT_EQ(keep_derived_sprite("d", sprite_of({{2}})), second);
  EXPECT_EQ(ryx::store_sprite.held("d"), first);
}

} // namespace
