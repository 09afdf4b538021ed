// Gives tools, tests and benchmarks the assets that the build made.
#pragma once

// Opens resources.zip of this build, loads the colour tables and connects the sprite store.
// Works for any executable one folder below the build directory.
void open_built_assets();
