// The outlined text of the HUDs: a dark outline laid on a checkerboard that alternates every
// frame, under the text; on easy the text itself is checkered too, so it looks half transparent.
#pragma once

#include "game/hud/hud.hpp"

// Clipped at the edges of dst. Throws ryx::Error when graphic::font is not loaded.
void draw_hud_text(Image& dst, cr<utf32> text, Vec pos);

void draw_hud_texts(Image& dst, cr<std::vector<Hud_text>> texts);
