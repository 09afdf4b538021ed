/*
 * Turns parsed JSON into Anim objects. Small readers take one key each and supply a default when
 * it is absent, read_frame and read_polygon combine them, and read_anim gathers the frames and the
 * shape. Bad input travels upward as exceptions of three kinds until the named read_anim rewrites
 * them as one ryx::Error. read_anims handles a whole document and hands each finished animation to
 * the current manager, so a manager has to exist before it is called.
 */
#include "engine/graphic/animation/anim-reader.hpp"

#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/graphic/animation/anim-mgr.hpp"
#include "engine/graphic/sprite/sprite-store.hpp"
#include "util/error.hpp"
#include "util/file/json-number.hpp"
#include "util/file/path.hpp"
#include "util/text.hpp"

namespace {

// The members of a JSON object in ascending key order; anything else throws the type error.
cr<json::object_t> object_of(cr<json> node) { return node.get_ref<cr<json::object_t>>(); }

real read_real(cr<json> value, Cstr what) {
  if (const auto number = checked_number<real>(value))
    return *number;
  throw ryx::Error(Str(what) + " " + value.dump() + " is out of range");
}

// [x, y, ...]; an empty or missing array gives (0, 0), a single number throws.
Vec read_vec(cr<json> value) {
  // empty() is true for null as well as [], but false for a number, which then fails in at(0). [3]
  // fails in at(1), and entries after the second are ignored.
  if (value.empty())
    return {};
  return {read_real(value.at(0), "coordinate"), read_real(value.at(1), "coordinate")};
}

Vec read_vec(cr<json> node, Cstr key) {
  return node.contains(key) ? read_vec(node.at(key)) : Vec{};
}

Str read_text(cr<json> node, Cstr key) { return node.value(key, Str{}); }

// Unknown texts throw std::out_of_range.
Color_compute read_ccf(cr<json> node) {
  static const std::unordered_map<Str, Color_compute> by_text{
      {"most common", Color_compute::most_common},
      {"max", Color_compute::max},
      {"min", Color_compute::min},
      {"average", Color_compute::average}};
  const Str text = read_text(node, "ccf");
  // The map's at throws std::out_of_range, which is no json::exception, so the named read_anim has
  // a separate catch for it.
  return text.empty() ? Color_compute::most_common : by_text.at(text);
}

Color_get_pattern read_cgp(cr<json> node) {
  static const std::unordered_map<Str, Color_get_pattern> by_text{
      {"cross", Color_get_pattern::cross}, {"box", Color_get_pattern::box}};
  const Str text = read_text(node, "cgp");
  return text.empty() ? Color_get_pattern::cross : by_text.at(text);
}

std::uint64_t read_directions(cr<json> node) {
  const json value = node.value("directions", json(0));
  const auto count = checked_number<std::int64_t>(value);
  // The sign is tested first so that -1 gets its own message; the next test also takes a value for
  // which checked_number gave nothing. What is left is 0 to 360, so the cast keeps the value.
  if (count && *count < 0)
    throw ryx::Error("negative \"directions\": " + std::to_string(*count));
  if (!count || *count > max_frame_directions)
    throw ryx::Error("\"directions\": " + value.dump() + " is more than " +
                     std::to_string(max_frame_directions));
  return static_cast<std::uint64_t>(*count);
}

// A frame shown for a negative time would never be left.
real read_duration(cr<json> node) {
  const json value = node.value("duration", json(0));
  const real duration = read_real(value, "\"duration\"");
  if (duration < 0)
    throw ryx::Error("negative \"duration\": " + value.dump());
  return duration;
}

Shared<Frame> read_frame(cr<json> node) {
  auto frame = std::make_shared<Frame>();
  frame->duration = read_duration(node);
  frame->directions = read_directions(node);
  frame->ccf = read_ccf(node);
  frame->cgp = read_cgp(node);
  frame->rotate_offset = read_vec(node, "rotate offset");
  frame->source.offset = read_vec(node, "sprite offset");
  if (const Str path = with_forward_slashes(read_text(node, "sprite path")); !path.empty())
    frame->source.set_sprite(ryx::store_sprite.find(path));
  // Has to come last: the directions are made from the source, rotate offset, cgp, ccf and count
  // set above.
  frame->reinit_directions_by_source();
  return frame;
}

Polygon read_polygon(cr<json> node) {
  Polygon polygon{.offset = read_vec(node, "offset"), .points = {}};
  // Keys compare as text, so "10" comes before "2", and the corners are stored in that order; the
  // same holds for frames.
  for (const auto& [name, point] : object_of(node.at("points")))
    polygon.points.push_back(read_vec(point));
  return polygon;
}

} // namespace

void read_hitbox(Anim& anim, cr<json> node) {
  if (node.empty())
    return;
  Hitbox source;
  for (const auto& [name, polygon] : object_of(node.at("polygons")))
    source.polygons.push_back(read_polygon(polygon));
  if (!source.is_empty_shape())
    anim.set_hitbox(source);
}

Shared<Anim> read_anim(cr<json> node) {
  auto anim = make_anim();
  if (node.contains("hitbox"))
    read_hitbox(*anim, node.at("hitbox"));
  if (node.contains("frames"))
    for (const auto& [name, frame] : object_of(node.at("frames")))
      anim->frames.push_back(read_frame(frame));
  return anim;
}

Shared<Anim> read_anim(cr<json> node, cr<Str> name, cr<Str> source) {
  try {
    return read_anim(node);
  } catch (const json::exception& error) {
    throw ryx::Error("animation " + in_quotes(name) + " of " + source + ": " + error.what());
  } catch (const std::out_of_range& error) {
    throw ryx::Error("animation " + in_quotes(name) + " of " + source + ": " + error.what());
  } catch (const ryx::Error& error) {
    throw ryx::Error("animation " + in_quotes(name) + " of " + source + ": " + error.message());
  }
}

void read_anims(cr<json> document, cr<Str> source) {
  ryx::log_debug() << "read all anims...";
  Anim_mgr& manager = current_anim_mgr();
  const json* animations = nullptr;
  try {
    animations = &object_of(document).at("animations");
    // Called only for its type check: inside the try, an array or a number here is reported with
    // the source's name instead of escaping from the loop below.
    object_of(*animations);
  } catch (const std::exception& error) {
    throw ryx::Error(source + " holds no object of \"animations\": " + error.what());
  }
  // Animations register one by one, so when one fails, those with smaller names are already in the
  // manager.
  for (const auto& [name, node] : object_of(*animations))
    manager.add_anim(name, read_anim(node, name, source));
}
