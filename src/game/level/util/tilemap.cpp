#include "game/level/util/tilemap.hpp"

#include <exception>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/graphic/sprite/sprite-io.hpp"
#include "engine/graphic/sprite/sprite-store.hpp"
#include "engine/graphic/util/insert.hpp"
#include "engine/graphic/util/threads.hpp"
#include "engine/resources.hpp"
#include "util/error.hpp"
#include "util/file/json-number.hpp"
#include "util/math/overlap.hpp"
#include "util/text.hpp"

namespace {

constexpr Cstr description_name = "tilemap.json";

// A value of the description with its key, so that every error names the archive and the key.
class Node {
public:
  Node(cr<json> value, Str key, cr<Str> res_name)
      : _value(value), _key(std::move(key)), _res_name(res_name) {}

  // Null when this is no object or has no such member.
  Node member(cr<Str> name) const {
    static const json null;
    const auto found = _value.is_object() ? _value.find(name) : _value.end();
    return {_value.is_object() && found != _value.end() ? *found : null,
            _key.empty() ? name : _key + "." + name, _res_name};
  }
  Node element(std::size_t index) const {
    return {_value.at(index), _key + "[" + std::to_string(index) + "]", _res_name};
  }

  // A number truncated to int; a boolean reads as 0 or 1.
  int integer() const {
    if (_value.is_boolean())
      return _value.get<bool>();
    expect(_value.is_number(), "number");
    const auto number = checked_number<int>(_value);
    if (!number)
      fail("the number " + _value.dump() + " does not fit an int");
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

  const Node map = Node(document, "", res_name).member("tilemap").object();
  name = description_name;
  original_w = map.member("original_w").integer();
  original_h = map.member("original_h").integer();
  tile_w = map.member("tile_w").integer();
  tile_h = map.member("tile_h").integer();
  if (!map.value().contains("tiles"))
    return;

  // Tiles that name one file share its sprite: loading it again would replace it in the store
  // and leave the earlier tiles without one.
  std::unordered_map<Str, Shared<Sprite>> loaded;
  std::vector<Rect64> bounds;
  const Node tiles_node = map.member("tiles").object();
  for (const auto& item : tiles_node.value().items()) {
    const Node tile = tiles_node.member(item.key()).object();
    const Str file = tile.member("file").string();
    const Node offset = tile.member("offset").array(2);
    const int x = offset.element(0).integer(), y = offset.element(1).integer();

    auto [entry, is_new] = loaded.try_emplace(file);
    if (is_new)
      entry->second = ryx::store_sprite.move(res_name + "/" + file, decoded_sprite(archive, file));
    tiles.push_back({entry->second, Vec(x, y)});
    bounds.emplace_back(x, y, entry->second->image.w, entry->second->image.h);
  }
  _tiles_overlap = any_overlap(bounds);
}

void Tilemap::draw(Image& dst, Vec offset, blend_pf bf, int optional) const {
  std::exception_ptr failure;
  const auto count = static_cast<int>(tiles.size());
#pragma omp parallel for schedule(dynamic, 1) if (!_tiles_overlap) \
    num_threads(graphic::pass_threads())
  for (int i = 0; i < count; ++i)
    try {
      const auto sprite = tiles[i].sprite.lock();
      if (!sprite)
        throw ryx::Error("tile.sprite bad ptr");
      insert(dst, *sprite, offset + tiles[i].offset, bf, optional);
    } catch (...) {
#pragma omp critical(tilemap_draw_failure)
      if (!failure)
        failure = std::current_exception();
    }
  if (failure)
    std::rethrow_exception(failure);
}
