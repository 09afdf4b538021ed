// Lines, a curve, rectangles, circles and a cross drawn straight into an image.
// Any coordinates are accepted: what falls outside the image is skipped, and nothing allocates.
#pragma once

#include "engine/graphic/image/image.hpp"

// Ends are rounded half away from zero; a line with an end that is not finite draws nothing.
void draw_line(Image& dst, Vec a, Vec b, Pal8 color);
void draw_line(Image& dst, Vec a, Vec b, Pal8 color, blend_pf bf); // every pixel p: bf(color, p, 0)
void draw_line_diff(Image& dst, Vec a, Vec b);                     // visible on any background

// The uniform cubic B-spline piece between p1 and p2, as 30 straight pieces.
void draw_spline(Image& dst, Vec p0, Vec p1, Vec p2, Vec p3, Pal8 color);

// One-pixel outlines of the rounded rectangle; nothing unless it is wider and taller than 2.
void draw_rect(Image& dst, cr<Rect> rect, Pal8 color, blend_pf bf);
void draw_rect_plain(Image& dst, cr<Rect> rect, Pal8 color);
void draw_rect_diff(Image& dst, cr<Rect> rect);

// Fills the rectangle between the floored corners; nothing unless it is at least 1 x 1.
void draw_rect_filled(Image& dst, cr<Rect> rect, Pal8 color, blend_pf bf);
void draw_rect_readable(Image& dst, cr<Rect> rect, Pal8 color); // a backdrop for text

// The outline is centred on the floored centre; nothing for a radius of 0 or less.
void draw_circle(Image& dst, Vec centre, int r, Pal8 color);
// The same trace through a blend. Its axis and diagonal pixels are visited twice, which only
// blends that give the same result again (max, or) leave unchanged.
void draw_circle(Image& dst, Vec centre, int r, Pal8 color, blend_pf bf);
// The disc is centred on the exact centre; a radius of 0 fills one pixel.
void draw_circle_filled(Image& dst, Vec centre, int r, Pal8 color);

// A plus sign with arms of 3 pixels.
void draw_cross(Image& dst, Vec p, Pal8 color);
