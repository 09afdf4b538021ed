// The interface of every font: measuring texts and drawing them into images.
// Positions are the top-left corner of the text; lines end at '\n'.
#pragma once

#include "engine/graphic/image/image.hpp"

class Font_base : Non_copyable {
public:
  int w = 0;       // cell width of a fixed-width font; 0 for a proportional one
  int h = 0;       // height of one line
  int space_w = 0; // extra pixels after every character
  int space_h = 0; // extra pixels between lines

  virtual ~Font_base() = default;

  virtual int text_width(cr<utf32> text) const = 0;
  // Lines × space_h × h.
  int text_height(cr<utf32> text) const;
  Veci text_size(cr<utf32> text) const { return {text_width(text), text_height(text)}; }

  // The blend function gets `optional` with every pixel.
  virtual void draw(Image& dst, Veci pos, cr<utf32> text, blend_pf bf, int optional = 0) const = 0;

  // Whether every character has the same advance.
  virtual bool is_mono() const = 0;
};
