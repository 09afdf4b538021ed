// The three sets of performance and quality settings that the graphics menu applies in one step.
// None saves the configuration, touches the window's shape, the palette or the effects.
#pragma once

// Vertical sync at the display rate, everything at its best quality. Also the first start's.
void set_default_graphic_settings();
// For weak computers: no vsync, twice the display rate up to 240, low lights and blurs.
void set_low_pc_graphic_settings();
// For streaming while playing: no vsync, the display rate + 15, best quality.
void set_high_quality_plus_stream_graphic_settings();
