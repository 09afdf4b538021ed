// The one image that every frame is drawn into.
#pragma once

#include "engine/graphic/image/image.hpp"

namespace graphic {

// The configured size; the host creates the canvas with it once, at start-up.
inline int width = 512;
inline int height = 384;

inline Unique<Image> canvas;

} // namespace graphic
