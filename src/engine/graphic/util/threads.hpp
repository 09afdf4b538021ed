// When whole-image passes start threads: on small images the calling thread does the whole pass,
// because starting threads would cost more than it saves.
#pragma once

namespace graphic {

// Passes over fewer pixels than this run on one thread (a few also at exactly this many).
inline constexpr int small_image_pixels = 4096;

} // namespace graphic
