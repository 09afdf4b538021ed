// The report of an error that ends the game.
#pragma once

#include "util/types.hpp"

// Writes the text to the error stream and the log. Returns at once.
void process_error(cr<Str> text);
