/* Pixmap: an image, from a surface, a BMP file or the embedded 16-bit layout.
 * An image larger than the widget shows through a window with scroll bars,
 * and the widget then takes the focus and scrolls in its scroll mode. */
#ifndef PADKIT_PIXMAP_H
#define PADKIT_PIXMAP_H

#include "widgets.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct PixmapArgs {
    SDL_Surface *surface;  /* the image; the pixmap's unless freedArgs has bit 4 */
    Uint32 colorKey;       /* transparent pixel value, 0 for none */
    Uint8 alpha;           /* per-surface opacity, 255 opaque */
    int scrollX, scrollY;  /* image pixel shown at the widget's top-left corner */
} PixmapArgs;

/* A bare pixmap without image: keeps its own size but never grows past the
 * area a layout offers, passive until drawn with an image larger than itself,
 * scroll position 0. Null when memory runs out (nothing kept). */
Widget *CreatePixmap(void);
/* A pixmap showing `surface`, which becomes the pixmap's (released with the
 * construct at close unless freedArgs has bit 4); colour key 0, alpha 255;
 * its rectangle is the image's size, centred on the screen. Null for a null
 * surface or when memory runs out: the surface then stays the caller's. */
Widget *wPixmapSurface(SDL_Surface *surface);
/* A pixmap showing the BMP file at `path` (SDL's loader; on the handheld
 * documents are named "name.bmp.tns"), with colour key `colorKey` applied
 * when nonzero and `alpha` when not 255 (see wPixmap_SetColorKey). Files of
 * 1, 4, 8, 16, 24 or 32 bits, uncompressed (16 and 32 bits also with bit
 * fields), bottom-up or top-down, at most PADKIT_IMAGE_SIDE_MAX on each side,
 * whose header and pixel data are whole are read, with the Windows headers
 * (40 bytes, and the later ones for 16, 24 and 32 bits) or the 12-byte OS/2
 * one. An uncompressed 16- or 32-bit file whose pixels do not follow the
 * header at once is read only when the 12 bytes after the header are the
 * standard colour masks (5-5-5, or 8-8-8 or zeros for 32 bits): SDL's loader
 * takes them as masks, and others would show wrong colours. Anything else
 * gives null, as do a null path, a missing file, a folder and a lack of
 * memory. Nothing is kept on failure. */
Widget *wExPixmapBMP(const char *path, Uint32 colorKey, Uint8 alpha);
/* wExPixmapBMP(path, 0, 255). */
Widget *wPixmapBMP(const char *path);
/* The same from an image in the embedded layout (nSDL_LoadImage); null for
 * null data, data that is not in the layout, or when memory runs out. */
Widget *wExPixmapNTI(Uint16 *data, Uint32 colorKey, Uint8 alpha);
/* wExPixmapNTI(data, 0, 255). */
Widget *wPixmapNTI(Uint16 *data);

/* Replace the image by the BMP file or the embedded image: on success the
 * scroll position goes back to 0, the rectangle becomes the new image's size
 * centred on the screen, and the stored colour key (when nonzero) and alpha
 * (when not 255) are applied to the new image. The old image is freed at
 * once (unless freedArgs has bit 4), also while the pixmap is part of a
 * running screen, so a screen that swaps pictures does not grow; an old
 * image the client also gave to another widget or a background of the
 * screen must then no longer be shown there. When the file or data cannot
 * be loaded nothing changes. Nothing for a null argument or another kind. */
void wPixmap_SetImageBMP(Widget *pixmap, const char *path);
void wPixmap_SetImageNTI(Widget *pixmap, Uint16 *data);
/* The same with a surface that becomes the pixmap's; colour key 0 and alpha
 * 255 are stored without touching the surface's own. Setting the image the
 * pixmap already shows changes nothing (it is not freed). */
void wPixmap_SetImageSurface(Widget *pixmap, SDL_Surface *surface);
/* Stores the colour key and applies it to the image (0 removes it). The key
 * is a pixel value in the image's own format: for a BMP of 8 bits or fewer,
 * a palette index; for 16, 24 and 32 bits, the value SDL_MapRGB gives in
 * the image's format. */
void wPixmap_SetColorKey(Widget *pixmap, Uint32 colorKey);
/* Stores the opacity and applies it to the image as per-surface alpha. */
void wPixmap_SetAlpha(Widget *pixmap, Uint8 alpha);
/* All setters ignore null arguments and other kinds, and none redraws. */

/* Close slot: hands the image to the construct's surface registry (unless
 * freedArgs has bit 4), so an image shared by several pixmaps or used as a
 * background as well is freed once. */
void ClosePixmap(Widget *pixmap);
/* Draw slot: the window (scrollX, scrollY, W, H) of the image at the
 * widget's corner; an image larger than the widget makes it activable. */
void DrawPixmap(Widget *pixmap);
/* Activate slot. The scroll bars show at half strength while the pixmap has
 * the focus. When the image is larger than the widget the click key enters
 * the scroll mode (event 2), where the arrows move the window by a tenth of
 * the image's side, at most 3 and at least 1 pixel a pass, within the image;
 * click, Enter, Esc, Tab, Menu and Scratchpad leave it; other keys fire
 * event 4. Outside it the focus keys, Enter and Esc end the turn (result 1;
 * Enter fires event 3 first unless the pixmap lies in a dialog, and its
 * result is returned) and other keys fire event 3 (click) or 4. When the
 * pixmap is the only focusable widget and can scroll it starts in the
 * scroll mode, and leaving that mode ends the turn. */
int ActivatePixmap(Widget *pixmap);
/* The scroll bars of the image's window on the construct's screen, along the
 * right edge when the image is taller than the widget and the bottom edge
 * when it is wider; nothing for an image that fits. */
void DrawScrollBars(Widget *pixmap);

#ifdef __cplusplus
}
#endif
#endif
