// Screenshots: the canvas through the current palette, as a PNG file in the screenshot folder.
#pragma once

#include "util/types.hpp"

// The file name for the current local time and a random number, such as
// "19-12-2026 15-44-34-5821.png".
Str screenshot_file_name();

// The body of ryx::make_screenshot. A file that cannot be written is logged, and the game goes on.
void save_screenshot();
