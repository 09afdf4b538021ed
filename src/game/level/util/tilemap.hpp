// A large picture cut into tiles, read from a zip archive of "tilemap.json" and the tile images.
// The sprite store owns the tile sprites; a tilemap only refers to them.
#pragma once

#include "engine/graphic/sprite/sprite.hpp"

class Tilemap {
public:
  struct Tile {
    Weak<Sprite> sprite;
    Vec offset; // of the tile's top-left corner within the picture
  };

  // Loads the archive resource `res_name` and moves every tile sprite into ryx::store_sprite
  // as "<res_name>/<file>". Throws on anything it cannot use; the sprites moved so far stay.
  explicit Tilemap(cr<Str> res_name);

  // Inserts every tile at `offset` + its own offset with the blend and its argument. Throws
  // ryx::Error "tile.sprite bad ptr" once the store no longer holds a tile's sprite.
  void draw(Image& dst, Vec offset, blend_pf bf, int optional) const;

  Str name; // of the description, "tilemap.json"
  std::vector<Tile> tiles;
  int original_w = 0, original_h = 0; // of the whole picture
  int tile_w = 0, tile_h = 0;

private:
  bool _tiles_overlap = false; // then the tiles are drawn in order, on one thread
};
