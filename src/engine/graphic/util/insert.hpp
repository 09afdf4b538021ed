// Putting one picture into another. The position is the source's top-left corner, floored;
// what falls outside the destination is clipped.
#pragma once

#include "engine/graphic/sprite/sprite.hpp"

// Through the mask and a blend function. Warns when either side is empty.
void insert(Image& dst, cr<Sprite> src, Vec pos, blend_pf bf, int optional = 0);

// The same on the destination rows [first_row, end_row) only, silently: the pixels of `insert`
// there, none changed elsewhere, a mask of the wrong size refused as there. Bands of one
// destination may be drawn on threads of their own, unless the source is the destination.
void insert_rows(Image& dst, cr<Sprite> src, Vec pos, blend_pf bf, int optional, int first_row,
                 int end_row);
void insert_rows(Image& dst, cr<Image> src, Vec pos, blend_pf bf, int first_row, int end_row);

// The others stay silent on empty pictures.
void insert(Image& dst, cr<Image> src, Vec pos, blend_pf bf);
void insert_fast(Image& dst, cr<Image> src, Vec pos = {});
void insert_fast(Image& dst, cr<Sprite> src, Vec pos = {});
void insert_transparent(Image& dst, cr<Image> src, Vec pos = {}); // skips black
void insert_max(Image& dst, cr<Image> src, Vec pos = {});
void insert_min(Image& dst, cr<Image> src, Vec pos = {});
void insert_diff(Image& dst, cr<Sprite> src, Vec pos = {});

// The part of a source placed at the floored `pos` that is visible, in source coordinates.
Rect insert_bound(int dst_w, int dst_h, Vec pos, int src_w, int src_h);

// Half the sprite's size; warns and gives (0, 0) for an empty one.
Vec center_point(cr<Sprite> src);
