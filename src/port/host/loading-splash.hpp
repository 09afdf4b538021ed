// The LOADING... picture that the window shows while the game starts.
#pragma once

#include "engine/graphic/image/image.hpp"

// Clears the canvas and draws the word near its top-left corner; what does not fit is skipped.
void draw_loading_splash(Image& canvas);
