// The program's five fonts, made once at start-up and kept until exit.
#pragma once

#include "engine/graphic/font/font-base.hpp"
#include "util/file/file.hpp"

namespace graphic {

inline const Str unifont_file = "graphic/fonts/unifont-13.0.06.ttf";
inline const Str microfont_dir = "graphic/fonts/microfont mono/";
inline const Str microfont_downcase_file = microfont_dir + "downcase.json";
inline const Str microfont_upcase_file = microfont_dir + "upcase.json";

// All null until load_fonts.
inline Unique<Font_base> font;      // TrueType, 16 pixels: the default for every text
inline Unique<Font_base> font_big;  // TrueType, 32 pixels
inline Unique<Font_base> font_mono; // TrueType in cells of 11 × 16
inline Unique<Font_base> microfont_downcase;
inline Unique<Font_base> microfont_upcase; // small letters drawn as capitals

} // namespace graphic

// The font behind the handle; ryx::Error "empty font" when it is not made.
cr<Font_base> loaded_font(cr<Unique<Font_base>> handle);

// (Re)makes all five; a failure propagates and keeps the fonts made before it.
void load_fonts();

// Puts a one-bit TrueType font of `height` pixels into `handle` once it is made,
// so a failure leaves the old font in place.
void make_unifont(Unique<Font_base>& handle, cr<File> file, int height);
