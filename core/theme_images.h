// The default theme's pictures, stored in the embedded 16-bit image layout
// that nSDL_LoadImage reads. Not part of the public API.
#ifndef PADKIT_CORE_THEME_IMAGES_H
#define PADKIT_CORE_THEME_IMAGES_H

#include <SDL/SDL.h>

namespace padkit_theme_images {

enum Picture {
    kUnchecked,        // 11 x 11 empty check box
    kChecked,          // 11 x 11 ticked check box
    kUpArrow,          // 7 x 7 arrows of the scroll bars
    kDownArrow,
    kRightArrow,
    kLeftArrow,
    kTabClose,         // 5 x 6 close mark of a tab
    kRightTriangle,    // 5 x 7 markers of input fields and lists
    kLeftTriangle,
    kProgressCursor,   // 9 x 9 cursor of the horizontal progress bar
    kProgressCursorV,  // 9 x 9 cursor of the vertical progress bar
    kSpare,            // 11 x 11 picture no widget uses
    kPictureCount
};

// The picture's words: tag 0x2A01, width, height, 0, then the RGB565 pixels
// row by row; pure red (0xF800) is the transparent ground. The words are
// only ever read, though the loader's signature takes them unqualified.
Uint16 *Data(Picture picture);

}  // namespace padkit_theme_images

// The default theme's pictures and glyphs are made once per program, at
// the first theme that needs them, and released at exit. This releases them
// now; every theme made with them must be closed before. For tests that
// walk the first making.
extern "C" void padkit_ReleaseSharedTheme(void);

namespace padkit_theme_images {

}  // namespace padkit_theme_images

#endif
