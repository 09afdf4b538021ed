// The game from start to exit, with the report of an error that ends it.
#pragma once

// 0 after a normal end, 1 after a reported error.
int run_game(int argc, char** argv);
