// Patterns that draw on an image of a quarter of the frame's sides and show it four times
// larger: the zoom and the clipped copy into the frame.
#pragma once

#include "engine/graphic/image/image.hpp"

namespace bgp {

// The (w / 4) x (h / 4) image a pattern draws on, filled with `background`; empty when a side
// of the frame is under 4 pixels.
Image quarter_of(cr<Image> frame, Pal8 background);

// Zooms `quarter` x4 and copies it into the frame at (0, 0). The strip of under 4 pixels that a
// side not divisible by 4 leaves becomes black; an empty quarter leaves the frame as it is.
void show_quarter(Image& frame, Image& quarter);

} // namespace bgp
