// Glyph cells of the built-in faces (generated data in faces.cpp).
#ifndef PADKIT_PLATFORM_HOST_FACES_H
#define PADKIT_PLATFORM_HOST_FACES_H

#include <SDL/SDL.h>

namespace padkit_faces {

// One 8 x 8 cell per code page 437 code: 8 rows top first, bit 7 = column 0,
// a set bit is ink. Column 0 is blank in every cell.
using Cells = Uint8[256][8];

extern const Cells kRegularFace;  // face 0
extern const Cells kBoldFace;     // face 2
extern const Cells kSmallFace;    // face 4

}  // namespace padkit_faces

#endif
