// Laying a text out word by word inside a rectangle, with any font.
#pragma once

#include "engine/graphic/font/font-base.hpp"

// Breaks lines at spaces only; a text too long for the box ends in "...".
// The text starts at the rectangle's corner plus `offset`, which also narrows the box.
void draw_text_wrapped(Image& dst, cr<utf32> text, cr<Font_base> font, cr<Rect> rect,
                       Veci offset = {});
