// Fonts of the built-in faces whose glyphs are made once per program and
// shared, for the toolkit's own screens. Not part of the public API.
#ifndef PADKIT_PLATFORM_SHARED_FONTS_H
#define PADKIT_PLATFORM_SHARED_FONTS_H

#include "padkit/nsdl.h"

#ifdef __cplusplus
extern "C" {
#endif

// A new font record of built-in face `id` in colour (r, g, b), as
// nSDL_LoadFont makes it, except that its glyphs are views the program
// shares with every other font of the same face, colour and screen format
// that this function made: they are made at the first such call and freed
// at the program's exit. The record is the caller's, to change (glyphs,
// widths, spacing) and to free with nSDL_FreeFont, which leaves the shared
// views alone; the views themselves are read-only (a colour key or pixel
// changed on one would change every font that shares it). On a palette
// screen the glyphs are the font's own, as nSDL_LoadFont makes them. Null
// for another id or when memory runs out.
nSDL_Font *padkit_LoadSharedFont(int id, Uint8 r, Uint8 g, Uint8 b);

// Frees every shared glyph now, as at the program's exit; the fonts made
// with them must all be freed before. For tests that walk the first making.
void padkit_ReleaseSharedFonts(void);

#ifdef __cplusplus
}
#endif
#endif
