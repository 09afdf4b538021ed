#include "main/app/entry.hpp"

int main(int argc, char** argv) { return run_game(argc, argv); }
