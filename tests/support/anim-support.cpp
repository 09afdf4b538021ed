/*
 * Builds small sprites and frame descriptions from literal values, deriving the mask from the
 * colours so that a test writes one picture instead of two.
 */
#include "support/anim-support.hpp"

#include "engine/graphic/sprite/sprite-store.hpp"

Sprite sprite_of(cr<Rows> colours) {
  Rows mask = colours;
  for (auto& row : mask)
    for (int& value : row)
      value = value == 0 ? Sprite::transparent : Sprite::opaque;
  return {image_of(colours), image_of(mask)};
}

Shared<Sprite> stored_sprite(cr<Str> path, cr<Rows> colours) {
  return ryx::store_sprite.push(path, std::make_shared<Sprite>(sprite_of(colours)));
}

Rows arrow_rows() { return {{10, 20, 30}, {40, 0, 0}}; }

nlohmann::json frame_json(cr<Str> sprite_path, int directions, nlohmann::json more) {
  nlohmann::json frame{{"sprite path", sprite_path}, {"directions", directions}};
  // An omitted `more` is a null value, on which update() would throw; given keys replace the two
  // above.
  if (more.is_object())
    frame.update(more);
  return frame;
}
