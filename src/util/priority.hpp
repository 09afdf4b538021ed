// The scheduling priority of the game.
#pragma once

// Levels: 0 low, 1 normal, 2 high, 3 real time; any other throws ryx::Error.
// A change the system refuses is only logged.
void set_priority(int level);
