/*
 * Makes a small canvas, then enlarges that same image in place and copies it over the frame.
 */
#include "game/bgp/quarter-image.hpp"

#include "engine/graphic/util/insert.hpp"
#include "engine/graphic/util/zoom.hpp"

namespace bgp {

Image quarter_of(cr<Image> frame, Pal8 background) {
  if (frame.w < 4 || frame.h < 4)
    return {};
  return Image(frame.w / 4, frame.h / 4, background);
}

void show_quarter(Image& frame, Image& quarter) {
  if (quarter.empty())
    return;
  zoom_x4(quarter);
  // A width of 542 gives 135, zoomed to 540; filling before the copy blackens the 2 columns left.
  if (quarter.w < frame.w || quarter.h < frame.h)
    frame.fill(0);
  insert_fast(frame, quarter);
}

} // namespace bgp
