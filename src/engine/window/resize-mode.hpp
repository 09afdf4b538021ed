// How the canvas is scaled into the window. The configuration stores these by number.
#pragma once

enum class Resize_mode {
  ONE_TO_ONE, // whole multiples only, centred
  X_ONLY,     // fits the width
  Y_ONLY,     // fits the height
  FULL,       // stretches
};
