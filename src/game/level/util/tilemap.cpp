/*
 * Builds a picture from an archive and draws it in two steps. The constructor reads the
 * description through Node, whose checks throw with the key at fault, and moves each decoded
 * sprite into the store, keeping weak references. Drawing first locks those references and clips
 * the tiles on the calling thread, then lets the row bands share the finished placement, which
 * they only read.
 */
#include "game/level/util/tilemap.hpp"

#include <exception>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/graphic/sprite/sprite-io.hpp"
#include "engine/graphic/sprite/sprite-store.hpp"
#include "engine/graphic/util/insert.hpp"
#include "engine/graphic/util/row-bands.hpp"
#include "engine/resources.hpp"
#include "util/error.hpp"
#include "util/file/json-number.hpp"
#include "util/log.hpp"
#include "util/text.hpp"

namespace {

constexpr Cstr description_name = "tilemap.json";

// A value of the description with its key, so that every error names the archive and the key.
class Node {
public:
  // The value and the archive name are held by reference, so both must outlive the node and every
  // node made from it; only the key is a copy.
  Node(cr<json> value, Str key, cr<Str> res_name)
      : _value(value), _key(std::move(key)), _res_name(res_name) {}

  // Null when this is no object or has no such member.
  Node member(cr<Str> name) const {
    // Static because the returned node refers to it after this call has ended.
    static const json null;
    const auto found = _value.is_object() ? _value.find(name) : _value.end();
    // Keys grow into a path: "tilemap" under the empty root key, then "tilemap.tiles", and through
    // element() something like "tilemap.tiles.a.offset[0]". A missing member gives null here and
    // fails only in the type check that follows.
    return {_value.is_object() && found != _value.end() ? *found : null,
            _key.empty() ? name : _key + "." + name, _res_name};
  }
  // Call array() with a large enough count first: at() would throw the JSON library's own error,
  // without the archive and the key.
  Node element(std::size_t index) const {
    return {_value.at(index), _key + "[" + std::to_string(index) + "]", _res_name};
  }

  // A size or a coordinate that a picture can have, 0 to Image::max_side: a number truncated to
  // int, a boolean read as 0 or 1.
  int picture_integer() const {
    // Comes before the number check because the JSON library does not count a boolean as a number.
    if (_value.is_boolean())
      return _value.get<bool>();
    expect(_value.is_number(), "number");
    const auto number = checked_number<int>(_value);
    if (!number || *number < 0 || *number > Image::max_side)
      fail("the number " + _value.dump() + " is outside 0 .. " + std::to_string(Image::max_side));
    return *number;
  }
  Str string() const {
    expect(_value.is_string(), "string");
    return _value.get<Str>();
  }
  Node object() const {
    expect(_value.is_object(), "object");
    return *this;
  }
  // With at least `count` elements.
  Node array(std::size_t count) const {
    // The count is a minimum: an offset of [3, 5, 9] passes array(2) and its 9 is never read.
    expect(_value.is_array(), "array");
    if (_value.size() < count)
      fail("needs " + std::to_string(count) + " elements, but has " +
           std::to_string(_value.size()));
    return *this;
  }

  cr<json> value() const { return _value; }

private:
  cr<json> _value;
  Str _key;
  cr<Str> _res_name;

  void expect(bool has_type, Cstr type) const {
    if (!has_type)
      fail("type must be " + Str(type) + ", but is " + _value.type_name());
  }
  [[noreturn]] void fail(cr<Str> problem) const {
    throw ryx::Error("tilemap " + in_quotes(_res_name) + ", " + in_quotes(description_name) +
                     ", key " + in_quotes(_key) + ": " + problem);
  }
};

Shared<Sprite> decoded_sprite(cr<Archive> archive, cr<Str> file) {
  auto sprite = std::make_shared<Sprite>();
  load(*sprite, archive.get_file(file));
  return sprite;
}

} // namespace

Tilemap::Tilemap(cr<Str> res_name) {
  const Archive archive(load_res(res_name));
  const json document =
      parse_json(archive.get_file(description_name).text(), in_quotes(description_name));

  // The temporary nodes may go, since the copy kept here refers to the document and res_name,
  // which last until the constructor ends.
  const Node map = Node(document, "", res_name).member("tilemap").object();
  name = description_name;
  original_w = map.member("original_w").picture_integer();
  original_h = map.member("original_h").picture_integer();
  tile_w = map.member("tile_w").picture_integer();
  tile_h = map.member("tile_h").picture_integer();
  // A description without tiles is valid: the sizes are set and the list stays empty. A "tiles"
  // member of another type than object still throws.
  if (!map.value().contains("tiles"))
    return;

  // Tiles that name one file share its sprite: loading it again would replace it in the store
  // and leave the earlier tiles without one.
  std::unordered_map<Str, Shared<Sprite>> loaded;
  const Node tiles_node = map.member("tiles").object();
  // The iteration order of this object becomes the tile order, and with it decides which of two
  // overlapping tiles shows.
  for (const auto& item : tiles_node.value().items()) {
    const Node tile = tiles_node.member(item.key()).object();
    const Str file = tile.member("file").string();
    const Node offset = tile.member("offset").array(2);
    const int x = offset.element(0).picture_integer(), y = offset.element(1).picture_integer();

    // A new entry starts as a null pointer and is filled just below; a file already seen skips the
    // decoding and reuses its sprite.
    auto [entry, is_new] = loaded.try_emplace(file);
    if (is_new)
      entry->second = ryx::store_sprite.move(res_name + "/" + file, decoded_sprite(archive, file));
    // The tile keeps only a weak reference. The map's shared ones end with the constructor, and
    // from then on the sprite lives by its other owners.
    tiles.push_back({entry->second, Vec(x, y)});
  }
}

void Tilemap::draw(Image& dst, Vec offset, blend_pf bf, int optional) const {
  const Placement placement = place(dst, offset);
  try {
    if (!placement.tiles.empty())
      graphic::for_row_bands(
          dst.h, dst.size >= graphic::small_image_pixels,
          [&](int first, int end) { draw_rows(dst, placement, bf, optional, first, end); });
  } catch (...) { // from a blend function; a tile's own failure comes first
    if (!placement.failure)
      throw;
  }
  if (placement.failure)
    std::rethrow_exception(placement.failure);
}

Tilemap::Placement Tilemap::place(cr<Image> dst, Vec offset) const {
  Placement placement;
  placement.tiles.reserve(tiles.size());
  // The try block is inside the loop, so one bad tile does not keep the later ones from being
  // placed.
  for (cr<Tile> tile : tiles)
    try {
      // This lock is moved into the placement, so the sprite cannot expire while the bands are
      // drawing it.
      Shared<Sprite> sprite = tile.sprite.lock();
      if (!sprite)
        throw ryx::Error("tile.sprite bad ptr");
      if (sprite->empty() || dst.empty()) {
        ryx::log_warning() << "WARNING: src or dst is empty";
        continue;
      }
      // Checked once here, before any band starts, so that a bad mask becomes this tile's failure.
      sprite->check_mask();
      const Vec pos = offset + tile.offset;
      const Vec floored = vec_floor(pos);
      // The bound counts from the sprite's own corner. With floored.y at -4, a bound.y of 4 and a
      // bound.h of 6, the tile covers destination rows 0 to 5, stored as [0, 6).
      const Rect bound = insert_bound(dst.w, dst.h, floored, sprite->image.w, sprite->image.h);
      if (bound.w == 0 || bound.h == 0)
        continue;
      const int first_row = static_cast<int>(floored.y + bound.y);
      placement.tiles.push_back(
          {std::move(sprite), pos, first_row, first_row + static_cast<int>(bound.h)});
    } catch (...) {
      if (!placement.failure)
        placement.failure = std::current_exception();
    }
  return placement;
}

void Tilemap::draw_rows(Image& dst, cr<Placement> placement, blend_pf bf, int optional,
                        int first_row, int end_row) {
  for (cr<Placement::Placed> tile : placement.tiles)
    if (tile.first_row < end_row && tile.end_row > first_row)
      insert_rows(dst, *tile.sprite, tile.pos, bf, optional, first_row, end_row);
}
