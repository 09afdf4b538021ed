/*
 * Writes small zip archives into a scratch game directory, loads them as Tilemap objects and
 * compares fields, drawn pixels and error texts with expected values. The helpers build a map in
 * layers: png paints a picture, tile and description make the JSON, and write_map packs both under
 * map_name for a Tilemap constructor to read. Loaded sprites live in ryx::store_sprite, which
 * tests share and the Tilemaps fixture empties first, since a tile holds only a weak pointer into
 * it. Drawing is checked against hand-computed rows and against a reference that inserts one tile
 * after the other, on one and eight threads and in bands of rows. The second fixture loads the
 * built space archives and checks how their tiles cover the picture.
 */
#include "game/level/util/tilemap.hpp"

#include <nlohmann/json.hpp>

#include <random>

#include "devkit/zip-writer.hpp"
#include "engine/graphic/image/bitmap.hpp"
#include "engine/graphic/image/blend.hpp"
#include "engine/graphic/image/palette.hpp"
#include "engine/graphic/sprite/sprite-store.hpp"
#include "engine/graphic/util/insert.hpp"
#include "engine/paths.hpp"
#include "support/bad-inputs.hpp"
#include "support/checks.hpp"
#include "support/game-dir.hpp"
#include "support/log-capture.hpp"
#include "support/overlap.hpp"
#include "support/pictures.hpp"
#include "support/threads.hpp"
#include "util/file/json-file.hpp"

namespace {

// Relative to the resources directory. It is also the prefix of the sprite keys, as in
// "maps/map.zip/a.png", and the name that key errors print.
constexpr Cstr map_name = "maps/map.zip";

// Every pixel opaque in the palette colour of paint(x, y); negative values are transparent.
File png(cr<Str> name, int w, int h, auto paint) {
  Bitmap bitmap(w, h, Bitmap::rgba);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int index = paint(x, y);
      // A negative index is no palette entry, so the colour is looked up for 0 instead; the alpha
      // of 0 below is what makes the pixel transparent.
      const auto [r, g, b] = pal8_to_rgb24(std::max(index, 0));
      const std::uint8_t alpha = index < 0 ? 0 : 255;
      std::ranges::copy(std::array{r, g, b, alpha}, bitmap.pixel(y * w + x));
    }
  return {encode_png(bitmap), name};
}

File solid_png(cr<Str> name, int w, int h, Pal8 index) {
  return png(name, w, h, [=](int, int) { return index; });
}

File text_file(cr<Str> name, cr<Str> text) { return {Bytes(text.begin(), text.end()), name}; }

// The sizes are fixed and independent of the tiles passed in, so a test may place tiles outside 8
// x 6. The tiles may be any JSON value, which lets the error tests put a string or an array there.
json description(cr<json> tiles) {
  return {{"tilemap",
           {{"original_w", 8}, {"original_h", 6}, {"tile_w", 4}, {"tile_h", 4}, {"tiles", tiles}}}};
}

// A braced offset such as {4, 0} becomes a JSON array, and so do {1} and {"1", 2}, which the error
// tests use as malformed offsets.
json tile(cr<Str> file, cr<json> offset) { return {{"file", file}, {"offset", offset}}; }

// The result depends on the background and the argument, so a pixel that is blended twice or left
// out shows up, where a plain overwrite would hide a repeated draw. Sums do not depend on the
// order of the tiles; blend_past is used where the order has to be visible.
Pal8 sum_blend(Pal8 in, Pal8 bg, int optional) { return in + bg + optional; }

struct Tilemaps : testing::Test {
  Game_dir dir;

  // The store outlives a single test and the tests reuse one archive name, so sprites left by an
  // earlier test would sit under the very keys the next one looks up.
  Tilemaps() { ryx::store_sprite.clear(); }

  void write_zip_resource(cr<std::vector<File>> files, cr<Str> name = map_name) const {
    // Writing an empty file first gives the path inside the scratch directory; write_zip then
    // fills that path with the archive. Calling this again in one test replaces the archive.
    const Str path = dir.write("resources/" + name, "");
    write_zip(path, files);
  }

  // The description beside the files.
  void write_map(cr<json> document, std::vector<File> files = {}) const {
    files.push_back(text_file("tilemap.json", document.dump()));
    write_zip_resource(files);
  }

  // Draws on a black ground, which reads back as 0, so tests must give their tiles other colours
  // to tell them from it.
  static Image drawn(cr<Tilemap> tilemap, int w, int h, Vec offset = {}) {
    Image image(w, h, Pal8::black);
    tilemap.draw(image, offset, blend_past, 0);
    return image;
  }
};

TEST_F(Tilemaps, tiles_come_in_member_name_order_with_their_sprites_in_the_store) {
  write_map(description({{"b", tile("b.png", {0, 0})}, {"a", tile("a.png", {4, 0})}}),
            {solid_png("a.png", 4, 4, 10), solid_png("b.png", 4, 4, 20)});
  const Tilemap tilemap(map_name);

  EXPECT_EQ(tilemap.name, "tilemap.json");
  EXPECT_EQ(tilemap.original_w, 8);
  EXPECT_EQ(tilemap.original_h, 6);
  EXPECT_EQ(tilemap.tile_w, 4);
  EXPECT_EQ(tilemap.tile_h, 4);
  ASSERT_EQ(tilemap.tiles.size(), 2u);
  // The key of a sprite is the archive name, a slash and the file name. Comparing the pointers
  // shows that the tile refers to the stored sprite itself and not to a copy.
  EXPECT_EQ(tilemap.tiles[0].sprite.lock(), ryx::store_sprite.held("maps/map.zip/a.png"));
  EXPECT_EQ(tilemap.tiles[0].offset, Vec(4, 0));
  EXPECT_EQ(tilemap.tiles[1].sprite.lock(), ryx::store_sprite.held("maps/map.zip/b.png"));
  EXPECT_EQ(tilemap.tiles[1].sprite.lock()->path(), "maps/map.zip/b.png");
}

TEST_F(Tilemaps, an_offset_places_its_tile_and_further_elements_are_ignored) {
  write_map(description({{"a", tile("a.png", {3, 4, 5})}}), {solid_png("a.png", 2, 1, 200)});
  const Tilemap tilemap(map_name);
  EXPECT_EQ(tilemap.tiles.at(0).offset, Vec(3, 4));
  // The draw offset is added to the tile's own: x = 3 - 1 = 2 and y = 4 + 0 = 4, so the 2 x 1 tile
  // marks columns 2 and 3 of row 4.
  EXPECT_EQ(ink_rows(drawn(tilemap, 6, 6, {-1, 0}), 200),
            (Strs{"......", "......", "......", "......", "..##..", "......"}));
}

// Truncation goes towards zero, so 3.9 gives 3 and not 4. A tile_h of 0, here from false, is
// accepted as a size.
TEST_F(Tilemaps, numbers_are_truncated_and_booleans_read_as_zero_or_one) {
  json document = description(json::object());
  document["tilemap"].update(
      {{"original_w", 2.5}, {"original_h", true}, {"tile_w", 3.9}, {"tile_h", false}});
  document["tilemap"]["tiles"]["a"] = tile("a.png", {1.9, true});
  write_map(document, {solid_png("a.png", 1, 1, 5)});
  const Tilemap tilemap(map_name);
  EXPECT_EQ(tilemap.original_w, 2);
  EXPECT_EQ(tilemap.original_h, 1);
  EXPECT_EQ(tilemap.tile_w, 3);
  EXPECT_EQ(tilemap.tile_h, 0);
  EXPECT_EQ(tilemap.tiles.at(0).offset, Vec(1, 1));
}

// A missing "tiles" member counts as an empty one, unlike a missing size, which is an error. The
// image keeps its fill of 7 in both cases.
TEST_F(Tilemaps, empty_or_missing_tiles_draw_nothing) {
  for (const bool with_tiles : {true, false}) {
    json document = description(json::object());
    if (!with_tiles)
      document["tilemap"].erase("tiles");
    write_map(document);
    const Tilemap tilemap(map_name);
    EXPECT_TRUE(tilemap.tiles.empty());
    EXPECT_EQ(tilemap.original_w, 8);
    Image image(3, 2, 7);
    tilemap.draw(image, {}, blend_past, 0);
    EXPECT_EQ(rows_of(image), (Rows{{7, 7, 7}, {7, 7, 7}}));
  }
}

TEST_F(Tilemaps, draw_passes_its_blend_and_argument_and_skips_transparent_pixels) {
  write_map(description({{"a", tile("a.png", {0, 0})}}),
            {png("a.png", 3, 1, [](int x, int) { return x == 1 ? -1 : 10 * (x + 1); })});
  Image image(3, 1, 100);
  Tilemap(map_name).draw(image, {}, sum_blend, 5);
  // Column 0 gives 10 + 100 + 5 = 115 and column 2 gives 30 + 100 + 5 = 135. Column 1 is
  // transparent, so not even the argument is added and the ground of 100 stays.
  EXPECT_EQ(rows_of(image), (Rows{{115, 100, 135}}));
}

// The text of a description error.
Str key_error(cr<Str> key, cr<Str> problem) {
  return "tilemap \"maps/map.zip\", \"tilemap.json\", key \"" + key + "\": " + problem;
}

// Takes the wording from the JSON library itself, so the expected error does not depend on how the
// library phrases it. Text that parses gives a marker that matches no real message.
Str parser_message(cr<Str> text) {
  try {
    const json parsed = json::parse(text);
  } catch (const json::parse_error& error) {
    return error.what();
  }
  return "(parsed)";
}

TEST_F(Tilemaps, broken_maps_fail_with_errors_that_say_what_is_wrong) {
  const File good_tile = solid_png("a.png", 2, 2, 9);
  // The archive holds a valid a.png throughout, so a failure comes from the tile entry under test
  // and not from a missing picture.
  const auto map_with_tile = [&](cr<json> entry) {
    return std::pair{description({{"a", entry}}).dump(), std::vector{good_tile}};
  };
  json no_size = description(json::object());
  no_size["tilemap"].erase("tile_h");
  // Errors from opening the zip name the full path on disk, while errors about keys name the map
  // relative to the resources directory.
  const Str archive_path = launch_dir + ryx::path::os_resources_dir + map_name;

  struct Case {
    Str name;
    std::optional<Str> description; // none: no "tilemap.json"
    std::vector<File> files;
    Str error;
  };
  // The expected texts also pin down the order of the checks: with only a textual original_w
  // present, the error names original_w and not the three absent sizes. A document that is an
  // array reports the same null "tilemap" as an empty object.
  const Case cases[]{
      {"no tilemap.json",
       {},
       {good_tile},
       R"(Archive.get_file: zip_entry_open "tilemap.json": entry not found)"},
      {"bad JSON",
       "{\"tilemap\": ",
       {},
       "error while parsing JSON data from \"tilemap.json\":\n  " +
           parser_message("{\"tilemap\": ")},
      {"no tilemap member", "{}", {}, key_error("tilemap", "type must be object, but is null")},
      {"an array", "[1, 2]", {}, key_error("tilemap", "type must be object, but is null")},
      {"tilemap a number",
       R"({"tilemap": 3})",
       {},
       key_error("tilemap", "type must be object, but is number")},
      {"a missing size",
       no_size.dump(),
       {},
       key_error("tilemap.tile_h", "type must be number, but is null")},
      {"a size as text",
       R"({"tilemap": {"original_w": "8"}})",
       {},
       key_error("tilemap.original_w", "type must be number, but is string")},
      {"tiles a string",
       description("tiles").dump(),
       {},
       key_error("tilemap.tiles", "type must be object, but is string")},
      {"tiles an array",
       description(json::array({tile("a.png", {0, 0})})).dump(),
       {},
       key_error("tilemap.tiles", "type must be object, but is array")},
      {"a tile a number",
       description({{"a", 1}}).dump(),
       {},
       key_error("tilemap.tiles.a", "type must be object, but is number")},
  };
  // Each entry stands as tile "a" in an otherwise valid description, so the key path in the error
  // starts at tilemap.tiles.a. The last entry is well-formed and fails only when its file is
  // looked up in the archive.
  const std::pair<Str, std::pair<json, Str>> tile_cases[]{
      {"file missing",
       {{{"offset", {0, 0}}},
        key_error("tilemap.tiles.a.file", "type must be string, but is null")}},
      {"file a number",
       {{{"file", 1}, {"offset", {0, 0}}},
        key_error("tilemap.tiles.a.file", "type must be string, but is number")}},
      {"offset missing",
       {{{"file", "a.png"}},
        key_error("tilemap.tiles.a.offset", "type must be array, but is null")}},
      {"offset [1]",
       {tile("a.png", {1}), key_error("tilemap.tiles.a.offset", "needs 2 elements, but has 1")}},
      {"offset text",
       {tile("a.png", {"1", 2}),
        key_error("tilemap.tiles.a.offset[0]", "type must be number, but is string")}},
      {"offset null",
       {tile("a.png", {1, nullptr}),
        key_error("tilemap.tiles.a.offset[1]", "type must be number, but is null")}},
      {"a tile entry missing",
       {tile("b.png", {0, 0}), R"(Archive.get_file: zip_entry_open "b.png": entry not found)"}},
  };

  dir.write("resources/maps/map.zip", "not a zip");
  EXPECT_EQ(error_of([] { Tilemap{map_name}; }),
            "Archive.move c-tor: zip error (" + archive_path + ")");
  for (cr<Case> c : cases) {
    std::vector<File> files = c.files;
    if (c.description)
      files.push_back(text_file("tilemap.json", *c.description));
    write_zip_resource(files);
    EXPECT_EQ(error_of([] { Tilemap{map_name}; }), c.error) << c.name;
  }
  for (const auto& [name, entry_and_error] : tile_cases) {
    auto [text, files] = map_with_tile(entry_and_error.first);
    files.push_back(text_file("tilemap.json", text));
    write_zip_resource(files);
    EXPECT_EQ(error_of([] { Tilemap{map_name}; }), entry_and_error.second) << name;
  }
  // The name is a picture's but the bytes are not, so the load gets past the description and the
  // archive lookup and fails in decoding.
  write_map(description({{"a", tile("a.png", {0, 0})}}), {text_file("a.png", "not a picture")});
  EXPECT_EQ(error_of([] { Tilemap{map_name}; }),
            "_data_to_image: image data is not decoded. File: \"a.png\"");
}

// No picture has a side or a point outside 0 .. 16384: such a number is refused before the level
// computes with it (an original_h of -2^31 once overflowed the space level's placement).
TEST_F(Tilemaps, numbers_outside_a_picture_are_errors_naming_the_key) {
  // The texts are the numbers as JSON prints them, so a float keeps its ".0" or exponent. The list
  // mixes signed, unsigned and floating values, some beyond the range of int, because a check made
  // after conversion to int could see a different number.
  const std::pair<json, Str> numbers[]{
      {-1, "-1"},
      {16385, "16385"},
      {-2147483648, "-2147483648"},
      {1e20, "1e+20"},
      {-1e20, "-1e+20"},
      {2147483648.0, "2147483648.0"},
      {3'000'000'000u, "3000000000"},
      {-3'000'000'000LL, "-3000000000"},
  };
  const auto error_text = [](cr<Str> key, cr<Str> number) {
    return key_error(key, "the number " + number + " is outside 0 .. 16384");
  };
  for (const auto& [number, text] : numbers) {
    for (const Cstr size_key : {"original_w", "original_h", "tile_w", "tile_h"}) {
      // There are no tiles here, so the changed size is the only thing that can fail.
      json size = description(json::object());
      size["tilemap"][size_key] = number;
      write_map(size);
      EXPECT_EQ(error_of([] { Tilemap{map_name}; }), error_text(Str("tilemap.") + size_key, text));
    }
    for (const int axis : {0, 1}) {
      // The other axis stays at a valid 0, so the index in the error must be that of the changed
      // one.
      json offset = {0, 0};
      offset[axis] = number;
      write_map(description({{"a", tile("a.png", offset)}}), {solid_png("a.png", 1, 1, 1)});
      EXPECT_EQ(error_of([] { Tilemap{map_name}; }),
                error_text("tilemap.tiles.a.offset[" + std::to_string(axis) + "]", text));
    }
  }
  // The limits apply to the truncated number: -0.9 becomes 0 and 16384.9 becomes 16384, both still
  // allowed. Both ends of the range are valid for sizes too.
  json extremes = description({{"a", tile("a.png", {-0.9, 16384.9})}});
  extremes["tilemap"].update({{"original_w", 0}, {"original_h", 16384}});
  write_map(extremes, {solid_png("a.png", 1, 1, 1)});
  const Tilemap tilemap(map_name);
  EXPECT_EQ(tilemap.tiles.at(0).offset, Vec(0, 16384));
  EXPECT_EQ(tilemap.original_h, 16384);
}

TEST_F(Tilemaps, the_space_background_with_a_height_of_minus_2_to_the_31_is_refused) {
  dir.write("resources/" + Str(map_name), bad_input_text("tilemap/original-h-int-min.zip"));
  EXPECT_EQ(error_of([] { Tilemap{map_name}; }),
            key_error("tilemap.original_h", "the number -2147483648 is outside 0 .. 16384"));
}

TEST_F(Tilemaps, a_failed_load_keeps_the_sprites_it_already_stored) {
  // Tiles load in member name order, so a.png is already stored when "b" fails on its absent file.
  // The constructor throws without taking the stored sprite out again.
  write_map(description({{"a", tile("a.png", {0, 0})}, {"b", tile("missing.png", {0, 0})}}),
            {solid_png("a.png", 1, 1, 1)});
  EXPECT_THROW(Tilemap{map_name}, ryx::Error);
  EXPECT_TRUE(ryx::store_sprite.held("maps/map.zip/a.png"));
}

TEST_F(Tilemaps, loading_the_archive_again_expires_the_first_maps_tiles) {
  write_map(description({{"a", tile("a.png", {0, 0})}, {"b", tile("b.png", {1, 0})}}),
            {solid_png("a.png", 1, 1, 1), solid_png("b.png", 1, 1, 2)});
  const Tilemap first(map_name);
  // The second load stores new sprites under the same keys. That drops the store's hold on the old
  // ones, so the weak pointers in the first map expire.
  const Tilemap second(map_name);
  Image image(2, 1, Pal8::black);
  EXPECT_EQ(error_of([&] { first.draw(image, {}, blend_past, 0); }), "tile.sprite bad ptr");
  second.draw(image, {}, blend_past, 0);
  EXPECT_EQ(rows_of(image), (Rows{{1, 2}}));

  // The map does not keep its sprites alive itself; emptying the store makes it undrawable.
  ryx::store_sprite.clear();
  EXPECT_EQ(error_of([&] { second.draw(image, {}, blend_past, 0); }), "tile.sprite bad ptr");
}

TEST_F(Tilemaps, tiles_naming_one_file_share_its_sprite) {
  write_map(description({{"a", tile("t.png", {0, 0})}, {"b", tile("t.png", {2, 0})}}),
            {solid_png("t.png", 1, 1, 30)});
  const Tilemap tilemap(map_name);
  ASSERT_EQ(tilemap.tiles.size(), 2u);
  // One stored sprite has to serve both tiles: storing t.png a second time would replace the
  // sprite under that key and expire the pointer of the first tile.
  EXPECT_EQ(tilemap.tiles[0].sprite.lock(), tilemap.tiles[1].sprite.lock());
  EXPECT_EQ(rows_of(drawn(tilemap, 3, 1)), (Rows{{30, 0, 30}}));
}

TEST_F(Tilemaps, overlapping_tiles_are_drawn_in_tile_order) {
  // Sixteen tiles on one spot, each shifted by a pixel less than its size: the last one drawn
  // shows where they overlap.
  json tiles = json::object();
  std::vector<File> files;
  for (int i = 0; i < 16; ++i) {
    // Starting at 10 keeps each name at two digits, so the name order t10 .. t25 is also the
    // numeric order.
    const Str name = "t" + std::to_string(10 + i);
    tiles[name] = tile(name + ".png", {i, 0});
    files.push_back(solid_png(name + ".png", 64, 64, 10 + i));
  }
  write_map(description(tiles), files);
  const Tilemap tilemap(map_name);
  // The last tile starts at x = 15 and is 64 wide, so the picture is 15 + 64 = 79 wide. At x = 5
  // the last tile to cover the pixel is number 5, giving 15; from x = 15 on it is number 15,
  // giving 25.
  Rows expected(64, Rows::value_type(79));
  for (auto& row : expected)
    for (int x = 0; x < 79; ++x)
      row[x] = 10 + std::min(x, 15);
  // Repeated because a wrong order between threads depends on timing and may show up in only some
  // of the runs.
  for (int run = 0; run < 20; ++run)
    ASSERT_EQ(rows_of(on_threads(8, [&] { return drawn(tilemap, 79, 64); })), expected) << run;
}

TEST_F(Tilemaps, one_and_eight_threads_draw_the_same_picture) {
  // 5 x 4 tiles of 8 x 8 (smaller at the edges) with transparent holes, on a patterned ground.
  json tiles = json::object();
  std::vector<File> files;
  for (int y = 0; y < 30; y += 8)
    for (int x = 0; x < 36; x += 8) {
      // Three digits from 100 on keep the name order equal to the order of creation.
      const Str name = std::to_string(100 + files.size());
      tiles[name] = tile(name + ".png", {x, y});
      // The picture is 36 x 30, so the last column of tiles is 36 - 32 = 4 wide and the last row
      // 30 - 24 = 6 high.
      files.push_back(png(
          name + ".png", std::min(8, 36 - x), std::min(8, 30 - y),
          [&](int tx, int ty) { return (tx + ty) % 7 == 0 ? -1 : (x + tx) * 5 + (y + ty) * 3; }));
    }
  write_map(description(tiles), files);
  const Tilemap tilemap(map_name);
  Image ground(40, 32);
  for (int i = 0; i < ground.size; ++i)
    ground[i] = i * 7;
  const auto draw = [&] {
    Image image = ground;
    // The offset pushes the picture over the left and the bottom edge of the 40 x 32 ground and
    // has fractions, so clipping and rounding must agree between the thread counts too.
    tilemap.draw(image, {-2.5f, 3.25f}, sum_blend, 1);
    return rows_of(image);
  };
  const Rows one = on_threads(1, draw);
  // Without this check, two draws that both did nothing would pass as equal.
  EXPECT_NE(one, rows_of(ground));
  EXPECT_EQ(on_threads(8, draw), one);
}

// What drawing the tiles one after the other over the whole destination gives.
Image inserted_in_order(cr<Tilemap> tilemap, Image dst, Vec offset, blend_pf bf, int optional) {
  // Serves as the reference for the banded draw. Each sprite must still be in the store, as the
  // locked pointer is dereferenced unchecked.
  for (cr<Tilemap::Tile> tile : tilemap.tiles)
    insert(dst, *tile.sprite.lock(), offset + tile.offset, bf, optional);
  return dst;
}

// Bands of 0 to 9 rows from above the destination to below it, covering every row once.
std::vector<std::pair<int, int>> random_bands(std::mt19937& random, int h) {
  std::vector<std::pair<int, int>> bands;
  // A band is half-open, from first up to but not including end. A length of 0 gives an empty
  // band, which must draw nothing and leaves first where it was. The last band ends at h + 2 or
  // later, so rows outside the destination are asked for on both sides.
  for (int first = -2; first < h + 2;) {
    const int end = first + std::uniform_int_distribution(0, 9)(random);
    bands.emplace_back(first, end);
    first = end;
  }
  return bands;
}

// Each offset puts the picture across one edge or corner of the destination, or around it.
std::vector<Vec> offsets_across_every_edge(Veci picture, Veci dst) {
  std::vector<Vec> offsets;
  // For a side of 90 on a destination of 97 the six positions are -88.5, -45.25, 0, 48.75, 95.5
  // and 52. The outermost two leave only 1.5 pixels inside. The halves are integer divisions, so
  // an odd side loses its half pixel before the fraction is added. Both axes combined give 36
  // offsets.
  const auto along = [](int side, int dst_side) {
    return std::vector<real>{static_cast<real>(-side) + 1.5f,
                             -side / 2 - 0.25f,
                             0,
                             dst_side / 2 + 0.75f,
                             static_cast<real>(dst_side) - 1.5f,
                             static_cast<real>(dst_side) - side / 2};
  };
  for (const real y : along(picture.y, dst.y))
    for (const real x : along(picture.x, dst.x))
      offsets.emplace_back(x, y);
  return offsets;
}

TEST_F(Tilemaps, the_banded_draw_gives_the_tiles_in_order_on_any_thread_count) {
  // Tiles of many sizes on a 90 x 70 picture, overlapping each other, with transparent holes.
  std::mt19937 random(7);
  // Both bounds are inclusive.
  const auto between = [&](int low, int high) {
    return std::uniform_int_distribution(low, high)(random);
  };
  json tiles = json::object();
  std::vector<File> files;
  for (int i = 0; i < 24; ++i) {
    const Str name = "t" + std::to_string(10 + i);
    const int w = between(1, 40), h = between(1, 40), seed = between(0, 999);
    // The offset range depends on the size drawn just before, so x + w is at most 90 and y + h at
    // most 70 and each tile stays within the picture.
    tiles[name] = tile(name + ".png", {between(0, 90 - w), between(0, 70 - h)});
    files.push_back(png(name + ".png", w, h, [=](int x, int y) {
      return (x * 3 + y * 5 + seed) % 11 == 0 ? -1 : (x * 7 + y * 13 + seed) % 256;
    }));
  }
  write_map(description(tiles), files);
  const Tilemap tilemap(map_name);
  std::vector<Rect64> bounds;
  for (cr<Tilemap::Tile> tile : tilemap.tiles)
    bounds.emplace_back(tile.offset.x, tile.offset.y, tile.sprite.lock()->image.w,
                        tile.sprite.lock()->image.h);
  // Guards the test data: if no tiles overlapped, the comparison below would say nothing about
  // pixels that several tiles share.
  ASSERT_TRUE(any_overlap(bounds));

  // Odd heights, a destination smaller than the picture and one of fewer pixels than a pass
  // starts threads for.
  for (const Veci size : {Veci(97, 61), Veci(130, 129), Veci(64, 17), Veci(41, 33)}) {
    Image ground(size.x, size.y);
    for (int i = 0; i < ground.size; ++i)
      ground[i] = i * 7 + i / size.x;
    for (const Vec offset : offsets_across_every_edge({90, 70}, size)) {
      // Computed anew for each size and offset, with the same blend and argument as the draws it
      // is compared with.
      const Image expected = inserted_in_order(tilemap, ground, offset, sum_blend, 3);
      for (const int threads : {1, 8}) {
        const Rows drawn = on_threads(threads, [&] {
          Image image = ground;
          tilemap.draw(image, offset, sum_blend, 3);
          return rows_of(image);
        });
        ASSERT_EQ(drawn, rows_of(expected)) << size.x << "x" << size.y << " at " << offset.x << ", "
                                            << offset.y << ", " << threads << " threads";
      }
      Image banded = ground;
      // The placement is worked out once for this destination and offset, then shared by the
      // bands. Since sum_blend adds up, a row drawn by two bands or by none would differ from the
      // reference.
      const Tilemap::Placement placement = tilemap.place(banded, offset);
      for (const auto& [first, end] : random_bands(random, size.y))
        Tilemap::draw_rows(banded, placement, sum_blend, 3, first, end);
      ASSERT_EQ(rows_of(banded), rows_of(expected))
          << size.x << "x" << size.y << " at " << offset.x << ", " << offset.y << ", in bands";
    }
  }
}

TEST_F(Tilemaps, place_keeps_the_tiles_that_reach_into_the_destination_with_their_rows) {
  write_map(
      description({{"a", tile("a.png", {0, 0})},
                   {"b", tile("b.png", {4, 2})},
                   {"c", tile("c.png", {20, 0})}}),
      {solid_png("a.png", 4, 3, 1), solid_png("b.png", 2, 5, 2), solid_png("c.png", 1, 1, 3)});
  const Tilemap tilemap(map_name);
  const Image image(10, 4);
  // Adding the offset puts a at y = -1.5 with 3 rows; rounded down it spans rows -2 up to 1, of
  // which only row 0 is inside. b starts at y = 0.5, rounds down to 0 and would end at 5, cut to
  // the image height of 4. The positions keep their fractions; only the row ranges are whole
  // numbers.
  const Tilemap::Placement placement = tilemap.place(image, {0.5f, -1.5f});
  EXPECT_FALSE(placement.failure);
  ASSERT_EQ(placement.tiles.size(), 2u); // c lies right of the destination
  EXPECT_EQ(placement.tiles[0].sprite, tilemap.tiles[0].sprite.lock());
  EXPECT_EQ(placement.tiles[0].pos, Vec(0.5f, -1.5f));
  EXPECT_EQ(std::pair(placement.tiles[0].first_row, placement.tiles[0].end_row), std::pair(0, 1));
  EXPECT_EQ(placement.tiles[1].pos, Vec(4.5f, 0.5f));
  EXPECT_EQ(std::pair(placement.tiles[1].first_row, placement.tiles[1].end_row), std::pair(0, 4));
}

TEST_F(Tilemaps, an_expired_tile_fails_the_draw_after_the_other_tiles_are_drawn) {
  write_map(
      description({{"a", tile("a.png", {0, 0})},
                   {"b", tile("b.png", {1, 0})},
                   {"c", tile("c.png", {2, 0})}}),
      {solid_png("a.png", 1, 70, 1), solid_png("b.png", 1, 70, 2), solid_png("c.png", 1, 70, 3)});
  const Tilemap tilemap(map_name);
  // Putting another sprite under the key releases the one that was loaded, so tile b expires
  // although the store still holds something of that name.
  ryx::store_sprite.move("maps/map.zip/b.png", std::make_shared<Sprite>(1, 1));
  for (const int threads : {1, 8}) {
    Image image(100, 70, 9);
    EXPECT_EQ(on_threads(threads,
                         [&] { return error_of([&] { tilemap.draw(image, {}, blend_past, 0); }); }),
              "tile.sprite bad ptr");
    const Rows rows = rows_of(image);
    // Column 1 belongs to the expired tile and keeps the ground of 9, as does column 3, which has
    // no tile. All 70 rows are checked, so no part of the other tiles may be skipped because of
    // the failure.
    for (int y = 0; y < 70; ++y)
      ASSERT_EQ(std::vector<int>(rows[y].begin(), rows[y].begin() + 4), (std::vector{1, 9, 3, 9}))
          << y << ", " << threads << " threads";
    // Placing does not throw: it leaves the expired tile out and records the failure, which draw
    // reports after the remaining tiles are done.
    const Tilemap::Placement placement = tilemap.place(image, {});
    EXPECT_EQ(placement.tiles.size(), 2u);
    EXPECT_TRUE(placement.failure);
  }
}

TEST_F(Tilemaps, empty_tiles_and_destinations_warn_as_insert_does) {
  write_map(description({{"a", tile("a.png", {0, 0})}, {"b", tile("b.png", {1, 0})}}),
            {solid_png("a.png", 1, 1, 1), solid_png("b.png", 1, 1, 2)});
  const Tilemap tilemap(map_name);
  // The tile points to this same sprite, so emptying its image here changes what the loaded map
  // draws.
  ryx::store_sprite.held("maps/map.zip/b.png")->image = Image();
  const Log_capture log;
  Image image(3, 1, 9), nothing;
  tilemap.draw(image, {}, blend_past, 0);
  EXPECT_EQ(rows_of(image), (Rows{{1, 9, 9}}));
  EXPECT_EQ(log.count("WARNING: src or dst is empty"), 1);
  tilemap.draw(nothing, {}, blend_past, 0);
  // The log counts on from before: one warning came from the empty tile b, and the empty
  // destination adds one for each of the two tiles, giving 3.
  EXPECT_EQ(log.count("WARNING: src or dst is empty"), 3);
}

TEST_F(Tilemaps, a_tile_mask_of_another_size_fails_as_insert_does) {
  write_map(description({{"a", tile("a.png", {0, 0})}, {"b", tile("b.png", {1, 0})}}),
            {solid_png("a.png", 1, 1, 1), solid_png("b.png", 1, 1, 2)});
  const Tilemap tilemap(map_name);
  const Shared<Sprite> a = ryx::store_sprite.held("maps/map.zip/a.png");
  // The image of a stays 1 x 1, so its mask no longer matches it.
  a->mask = Image(2, 2);
  Image image(3, 1, 9);
  const Str refused = error_of([&] { insert(image, *a, {}, blend_past); });
  // Makes sure that insert really refuses the sprite; otherwise the next comparison could pass
  // with neither call throwing.
  EXPECT_NE(refused, "(nothing thrown)");
  EXPECT_EQ(error_of([&] { tilemap.draw(image, {}, blend_past, 0); }), refused);
  // Tile b at x = 1 is drawn despite the failure of a, whose pixel keeps the ground of 9.
  EXPECT_EQ(rows_of(image), (Rows{{9, 2, 9}}));
}

} // namespace

namespace {

// Works on the assets as built rather than on archives written by the test, so changed artwork can
// make these tests fail.
struct Space_tilemaps : testing::Test {
  Game_dir dir;
  Space_tilemaps() { dir.open_built_assets(); }

  static Tilemap load(cr<Str> name) {
    return Tilemap("graphic/images/levels/space/" + name + ".zip");
  }

  // The whole picture with its transparent pixels as -1.
  static Rows picture(cr<Tilemap> tilemap) {
    // The fill of -2 marks pixels that no tile covers, apart from -1 for transparent ones, so a
    // gap fails the checks for 0, for -1 and for opaque pixels alike. Writing through at() throws
    // if a tile reaches outside the picture.
    Rows rows(tilemap.original_h, Rows::value_type(tilemap.original_w, -2));
    for (cr<Tilemap::Tile> tile : tilemap.tiles) {
      const auto sprite = tile.sprite.lock();
      for (int y = 0; y < sprite->image.h; ++y)
        for (int x = 0; x < sprite->image.w; ++x)
          rows.at(static_cast<int>(tile.offset.y) + y).at(static_cast<int>(tile.offset.x) + x) =
              Sprite::is_opaque(sprite->mask(x, y)) ? int{sprite->image(x, y)} : -1;
    }
    return rows;
  }
};

TEST_F(Space_tilemaps, tiles_cover_each_picture_once) {
  for (const Cstr name : {"bg", "galaxy 1", "galaxy 2", "galaxy 3"}) {
    const Tilemap tilemap = load(name);
    std::vector<Rect64> bounds;
    std::int64_t area = 0;
    for (cr<Tilemap::Tile> tile : tilemap.tiles) {
      const auto sprite = tile.sprite.lock();
      // Must stop the test here, since the sprite is dereferenced on the next lines.
      ASSERT_TRUE(sprite) << name;
      const Rect64 bound(tile.offset.x, tile.offset.y, sprite->image.w, sprite->image.h);
      EXPECT_TRUE(bound.x >= 0 && bound.y >= 0 && bound.x + bound.w <= tilemap.original_w &&
                  bound.y + bound.h <= tilemap.original_h)
          << name;
      EXPECT_TRUE(bound.w <= tilemap.tile_w && bound.h <= tilemap.tile_h) << name;
      bounds.push_back(bound);
      area += bound.w * bound.h;
    }
    EXPECT_FALSE(any_overlap(bounds)) << name;
    // Together with the checks above this proves full cover: tiles that lie inside the picture, do
    // not overlap and add up to its area can leave no pixel out.
    EXPECT_EQ(area, std::int64_t{tilemap.original_w} * tilemap.original_h) << name;
  }
}

TEST_F(Space_tilemaps, the_pictures_suit_their_layers) {
  const Tilemap bg = load("bg");
  EXPECT_GT(bg.original_w, 512);
  EXPECT_GT(bg.original_h, 384);
  for (const auto& row : picture(bg))
    ASSERT_THAT(row, testing::Each(testing::Ge(0))) << "bg is opaque";

  // Drawn with blend_max: black all round the galaxy adds nothing.
  for (const Cstr name : {"galaxy 1", "galaxy 3"}) {
    const Rows rows = picture(load(name));
    EXPECT_THAT(rows.front(), testing::Each(0)) << name;
    EXPECT_THAT(rows.back(), testing::Each(0)) << name;
    // Half the height serves as both row and column, so the picture must be wider than half its
    // height. The bright middle shows that the galaxy is there and the black border is not just an
    // empty picture.
    EXPECT_GT(rows[rows.size() / 2][rows.size() / 2], 150) << name;
  }

  // Drawn with the alpha blend over the other layers: its empty sky must let them through.
  const Tilemap galaxy_2 = load("galaxy 2");
  EXPECT_GT(galaxy_2.original_w, 512);
  const Rows rows = picture(galaxy_2);
  EXPECT_THAT(rows.front(), testing::Each(-1));
  EXPECT_THAT(rows.back(), testing::Each(-1));
  // Greater than 0 rules out a transparent middle (-1), an uncovered one (-2) and a black one (0).
  EXPECT_GT(rows[rows.size() / 2][rows.size() / 2], 0);
}

} // namespace
