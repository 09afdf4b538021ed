/*
 * Builds animations from small JSON hitboxes and checks what read_anim makes of them. The helpers
 * nest: polygon_json shapes one polygon, anim_with_polygon wraps it, and anim_with_hitbox hands it
 * to the reader. The result holds the source shape in hitbox and its turned copies in
 * hitbox_directions, from which get_hitbox picks by a heading in degrees. The corners helper
 * flattens a hitbox back into absolute points for comparison.
 */
#include "engine/graphic/animation/hitbox.hpp"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/graphic/animation/anim-reader.hpp"
#include "support/checks.hpp"

namespace {

using nlohmann::json;

// A null offset leaves the key out entirely, so the reader's default offset is exercised rather
// than an explicit null.
json polygon_json(cr<json> points, cr<json> offset = nullptr) {
  json polygon{{"points", points}};
  if (!offset.is_null())
    polygon["offset"] = offset;
  return polygon;
}

Shared<Anim> anim_with_hitbox(cr<json> hitbox) { return read_anim({{"hitbox", hitbox}}); }

Shared<Anim> anim_with_polygon(cr<json> points, cr<json> offset = nullptr) {
  return anim_with_hitbox({{"polygons", {{"p", polygon_json(points, offset)}}}});
}

// Keeps polygon order and then point order, so callers may compare by index.
std::vector<Vec> corners(cr<Hitbox> hitbox) {
  std::vector<Vec> result;
  for (cr<Polygon> polygon : hitbox.polygons)
    for (Vec point : polygon.points)
      result.push_back(polygon.offset + point);
  return result;
}

void expect_near(Vec actual, Vec expected, cr<Str> what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4) << what;
}

TEST(Hitbox, an_empty_or_all_zero_shape_is_no_shape) {
  const json zero_points{{"a", {0, 0}}, {"b", {0, 0}}};
  for (cr<json> hitbox :
       {json(nullptr), json::object(), json::array(), json{{"polygons", json::object()}},
        json{{"polygons", {{"p", polygon_json(zero_points, {0, 0})}}}}}) {
    const auto anim = anim_with_hitbox(hitbox);
    EXPECT_FALSE(anim->hitbox) << hitbox;
    // The list is dereferenced even here, so hitbox_directions must point to an empty list, not be
    // null, when there is no shape.
    EXPECT_TRUE(anim->hitbox_directions->empty()) << hitbox;
    EXPECT_EQ(anim->get_hitbox(0), nullptr) << hitbox;
  }
  EXPECT_EQ(read_anim(nullptr)->get_hitbox(0), nullptr);
  EXPECT_TRUE(read_anim(nullptr)->frames.empty());
}

TEST(Hitbox, keeps_the_source_and_turns_it_into_64_directions_with_their_circles) {
  const auto anim = anim_with_polygon({{"a", {10, 0}}, {"b", {20, 0}}});
  ASSERT_TRUE(anim->hitbox);
  // The source hitbox keeps a zero circle; circles are expected on the turned copies.
  EXPECT_EQ(anim->hitbox->center, Vec{});
  EXPECT_EQ(anim->hitbox->radius, 0);
  ASSERT_EQ(anim->hitbox_directions->size(), 64u);

  cr<Hitbox> east = anim->hitbox_directions->at(0);
  EXPECT_EQ(east.center, Vec(15, 0));
  EXPECT_EQ(east.radius, 5);

  // One step is 360 / 64 = 5.625 degrees, so index 16 is 90 degrees and (10, 0) turns into (0,
  // 10).
  cr<Hitbox> south = anim->hitbox_directions->at(16);
  const auto turned = corners(south);
  ASSERT_EQ(turned.size(), 2u);
  expect_near(turned[0], {0, 10}, "first corner at 90 degrees");
  expect_near(turned[1], {0, 20}, "second corner at 90 degrees");

  const auto west = corners(anim->hitbox_directions->at(32));
  expect_near(west[0], {-10, 0}, "first corner at 180 degrees");

  for (cr<Hitbox> direction : *anim->hitbox_directions)
    for (Vec corner : corners(direction))
      EXPECT_LE(length(corner - direction.center), direction.radius + 1e-4);
}

TEST(Hitbox, the_circle_contains_corners_that_lie_below_minus_one) {
  const auto anim = anim_with_polygon({{"a", {-10, -5}}, {"b", {-20, -5}}});
  cr<Hitbox> east = anim->hitbox_directions->at(0);
  // On each axis the centre lies halfway between the lowest corner value and -1: (-20 - 1) / 2 =
  // -10.5 and (-5 - 1) / 2 = -3. The radius reaches the farther corner: sqrt(9.5² + 2²) = 9.7082.
  EXPECT_EQ(east.center, Vec(-10.5f, -3));
  EXPECT_NEAR(east.radius, 9.7082f, 1e-4);
}

TEST(Hitbox, reads_polygons_and_points_in_key_order_relative_to_their_offsets) {
  // Keys sort as text, so "10" comes before "2" and polygon "a" before "b", whatever order they
  // are written in. The third number of a point is ignored.
  const auto anim = anim_with_hitbox(
      {{"polygons",
        {{"b", polygon_json({{"1", {1, 0}}, {"10", {2, 0}}, {"2", {3, 0}}}, {5, 6})},
         {"a", polygon_json({{"only", {0, 1, 7}}})}}}});
  ASSERT_TRUE(anim->hitbox);
  const auto& polygons = anim->hitbox->polygons;
  ASSERT_EQ(polygons.size(), 2u);
  EXPECT_EQ(polygons[0].offset, Vec{});
  EXPECT_THAT(polygons[0].points, ElementsAre(Vec(0, 1)));
  EXPECT_EQ(polygons[1].offset, Vec(5, 6));
  EXPECT_THAT(polygons[1].points, ElementsAre(Vec(1, 0), Vec(2, 0), Vec(3, 0)));
  EXPECT_THAT(corners(anim->hitbox_directions->at(0)),
              ElementsAre(Vec(0, 1), Vec(6, 6), Vec(7, 6), Vec(8, 6)));
}

TEST(Hitbox, bad_shapes_throw) {
  EXPECT_THROW(anim_with_polygon({{"a", json::array({1})}}), json::out_of_range);
  EXPECT_THROW(anim_with_polygon({{"a", {1, 2}}}, json::array({3})), json::out_of_range);
  EXPECT_THROW(anim_with_polygon(json::array({{1, 2}})), json::type_error);
  EXPECT_THROW(anim_with_hitbox({{"polygons", json::array({polygon_json({{"a", {1, 2}}})})}}),
               json::type_error);
  // A non-empty object must have "polygons", whereas the empty object above simply means no shape.
  EXPECT_THROW(anim_with_hitbox({{"shapes", 1}}), json::out_of_range);
}

TEST(Hitbox, a_heading_picks_the_nearest_direction_and_always_wraps) {
  const auto anim = anim_with_polygon({{"a", {10, 0}}});
  constexpr real nan = std::numeric_limits<real>::quiet_NaN();
  constexpr real inf = std::numeric_limits<real>::infinity();
  // The switch to the next direction comes at half a step, 2.8125 degrees. At the top end 357.2 /
  // 5.625 = 63.502 rounds to 64 and wraps to 0, while 357.1 gives 63.48 and stays at 63. Headings
  // that are not finite fall back to 0.
  const std::vector<std::pair<real, int>> cases{
      {0, 0},   {2.8f, 0}, {2.82f, 1}, {90, 16},  {359, 0}, {357.2f, 0}, {357.1f, 63},
      {360, 0}, {-90, 48}, {450, 16},  {-720, 0}, {nan, 0}, {inf, 0},    {-inf, 0}};
  for (const auto& [degree, expected] : cases) {
    const Hitbox* found = anim->get_hitbox(degree);
    ASSERT_NE(found, nullptr) << degree;
    // Subtracting works because get_hitbox returns a pointer into hitbox_directions itself.
    EXPECT_EQ(found - anim->hitbox_directions->data(), expected) << "heading " << degree;
  }
}

TEST(Anim, refuses_an_empty_name) {
  const auto anim = make_anim();
  EXPECT_EQ(error_of([&] { anim->set_name(""); }), "name is empty");
  anim->set_name("ship");
  EXPECT_EQ(anim->name(), "ship");
}

} // namespace
