// The pixel format glyph surfaces are made in, shared by the built-in faces
// and the custom fonts. Not part of the public API.
#ifndef PADKIT_PLATFORM_GLYPH_FORMAT_H
#define PADKIT_PLATFORM_GLYPH_FORMAT_H

#include "padkit/platform.h"

namespace padkit {

// Depth, colour masks and palette of a glyph surface.
struct GlyphFormat {
    int bits;
    Uint32 rmask, gmask, bmask;
    SDL_Palette *palette;
};

// The toolkit screen's format, so that no conversion can merge ink and key
// (two colours of a grey palette may map to one index), without alpha mask
// (glyphs are drawn by colour key alone); RGB565 when no video mode is set.
inline GlyphFormat GlyphFormatNow() {
    const SDL_Surface *video = wPlatform_Screen();
    if (!video) return {16, 0xF800, 0x07E0, 0x001F, nullptr};
    const SDL_PixelFormat *f = video->format;
    return {f->BitsPerPixel, f->Rmask, f->Gmask, f->Bmask, f->palette};
}

}  // namespace padkit

#endif
