// The performance overlay: frame and tick times, the measured rates and the lag flag.
#pragma once

#include "engine/graphic/image/image.hpp"

// Keeps a history of the last 60 frames and a box that never narrows, across calls.
void draw_perf_overlay(Image& dst);
