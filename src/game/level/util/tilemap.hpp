// A large picture cut into tiles, read from a zip archive of "tilemap.json" and the tile images.
// The sprite store owns the tile sprites; a tilemap only refers to them.
#pragma once

#include <exception>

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

  // The tiles that one draw puts into a destination, in tile order, with their sprites held
  // while it lives, and the first error that a tile gave.
  struct Placement {
    struct Placed {
      Shared<Sprite> sprite;
      Vec pos;                // as given to insert: the picture's offset + the tile's
      int first_row, end_row; // of the destination that it reaches
    };
    std::vector<Placed> tiles;
    std::exception_ptr failure; // to throw once the tiles are drawn
  };

  // Inserts every tile at `offset` + its own offset with the blend and its argument, in tile
  // order within every row: overlapping tiles show the later one. The destination is drawn in
  // bands of rows, each on a thread of its own. Throws ryx::Error "tile.sprite bad ptr" once the
  // store no longer holds a tile's sprite, after drawing the others.
  void draw(Image& dst, Vec offset, blend_pf bf, int optional) const;

  // The first half of `draw`, on the calling thread: takes every tile's sprite and keeps those
  // that reach into `dst`. An expired sprite gives the failure "tile.sprite bad ptr", a mask of
  // the wrong size the error of `insert`; an empty sprite or destination warns as `insert` does.
  Placement place(cr<Image> dst, Vec offset) const;

  // The second half: what `draw` gives on the destination rows [first_row, end_row), on the
  // calling thread. Bands of one destination may be drawn on threads of their own.
  static void draw_rows(Image& dst, cr<Placement> placement, blend_pf bf, int optional,
                        int first_row, int end_row);

  Str name; // of the description, "tilemap.json"
  std::vector<Tile> tiles;
  int original_w = 0, original_h = 0; // of the whole picture
  int tile_w = 0, tile_h = 0;
};
