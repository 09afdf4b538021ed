// The window titles to pick from when the command line gives none.
#pragma once

#include "util/types.hpp"

// Built on first use; never empty.
cr<Strs> title_variants();
