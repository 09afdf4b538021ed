// What every frame draws over the scenes: the canvas border, the tasks, the messages, then the
// active effects over the whole canvas.
#pragma once

#include "engine/graphic/image/image.hpp"

// Steps each effect by `dt` before it is applied.
void draw_over_scenes(Image& canvas, Delta_time dt);
