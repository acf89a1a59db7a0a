/* Themes: the colours, fonts, pictures and backgrounds every widget of a
 * construct draws with. */
#ifndef PADKIT_THEME_H
#define PADKIT_THEME_H

#include <SDL/SDL.h>
#include "background.h"
#include "nsdl.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct Theme {
    Background *background;               /* 1 */
    Uint32 fillColor;                     /* 2 */
    Uint32 boundsColor;                   /* 3 */
    Uint32 boundsInnerColor;              /* 4 */
    Uint32 lineColor;                     /* 5 */
    int symbolFontId;                     /* 6 */
    nSDL_Font *font;                      /* 7 */
    Background *buttonBackground;         /* 8 */
    Background *buttonPressedBackground;  /* 9 */
    nSDL_Font *buttonFont;                /* 10 */
    nSDL_Font *buttonPressedFont;         /* 11 */
    SDL_Surface *uncheckedImage;          /* 12 */
    SDL_Surface *checkedImage;            /* 13 */
    SDL_Surface *upArrowImage;            /* 14 */
    SDL_Surface *downArrowImage;          /* 15 */
    SDL_Surface *rightArrowImage;         /* 16 */
    SDL_Surface *leftArrowImage;          /* 17 */
    Uint32 tabColor;                      /* 18 */
    Uint32 currentTabColor;               /* 19 */
    Uint32 cursorTabColor;                /* 20 */
    SDL_Surface *tabCloseImage;           /* 21 */
    nSDL_Font *tabFont;                   /* 22 */
    nSDL_Font *highlightedTabFont;        /* 23 */
    Uint32 activeFillColor;               /* 24 */
    Uint32 idleFillColor;                 /* 25 */
    Uint32 cursorColor;                   /* 26 */
    nSDL_Font *fieldFont;                 /* 27 */
    nSDL_Font *hintFont;                  /* 28 */
    SDL_Surface *rightTriangleImage;      /* 29 */
    SDL_Surface *leftTriangleImage;       /* 30 */
    Uint32 selectFillColor;               /* 31 */
    Uint32 spareColor1;                   /* 32 */
    Uint32 spareColor2;                   /* 33 */
    nSDL_Font *spareFont;                 /* 34 */
    nSDL_Font *itemFont;                  /* 35 */
    Uint32 itemCursorColor;               /* 36 */
    nSDL_Font *markedItemFont;            /* 37 */
    SDL_Surface *itemArrowImage;          /* 38 */
    Uint32 mapCursorColor;                /* 39 */
    SDL_Surface *progressCursorImage;     /* 40 */
    SDL_Surface *progressCursorVImage;    /* 41 */
    Background *titleBackground;          /* 42 */
    nSDL_Font *titleFont;                 /* 43 */
    SDL_Surface *spareImage;              /* 44 */
    Uint32 frameColor;                    /* 45 */
    Background *confirmButtonBackground;  /* 46 */
    Background *cancelButtonBackground;   /* 47 */
} Theme;

/* A new default theme: its colours in the toolkit screen's format, fonts
 * from the built-in faces 0, 2 and 4, pictures loaded from the toolkit's
 * embedded images and keyed on pure red, backgrounds as plain blocks. The
 * record is a plain block too; close it with wCloseTheme. Null without a
 * video mode, or when memory runs out for the record or any background, font
 * or picture; nothing that was made for it is then kept.
 *
 * The glyph cells and the pictures are made once per program, at the first
 * theme that needs them, and shared read-only by every default theme; the
 * program releases them at exit. Each theme's record, backgrounds and font
 * records are its own: a client may change its fields, its fonts' glyph
 * pointers, widths and spacing, and replace or free (SDL_FreeSurface) its
 * pictures, and no other theme changes. Each picture field holds a
 * reference of its own to the shared surface (SDL's refcount), which
 * SDL_FreeSurface gives back. What must not be done is to change the pixels,
 * colour key or alpha of a shared glyph or picture: every theme would show
 * it. */
Theme *wDefaultTheme(void);

/* A lighter theme for the ready-made message and question dialogs: a new
 * zero-filled record (its fonts share their glyphs as the default theme's do) in which only what a dialog with buttons and a read-only
 * text draws is set, each as in the default theme: background, fillColor,
 * boundsColor, boundsInnerColor, lineColor, symbolFontId, font, the button
 * backgrounds and fonts, activeFillColor, idleFillColor, cursorColor,
 * fieldFont, hintFont, selectFillColor, titleBackground, titleFont,
 * frameColor and the confirm and cancel button backgrounds. No picture is
 * loaded. Close it with wCloseTheme. Null as wDefaultTheme is (no video mode,
 * or memory runs out; nothing is then kept). */
Theme *FastTheme(void);

/* Gives the surface the source colour key pure red; null is ignored. */
void SetColorKey(SDL_Surface *surface);

/* Releases the six backgrounds (free), every font (nSDL_FreeFont) and every
 * picture (SDL_FreeSurface: a shared picture only loses the theme's
 * reference) of the theme, then the record itself (free): a
 * closed theme cannot be used again, and a client theme must be a malloc'd
 * block. Null fields are skipped, so a partly filled theme can be closed;
 * null is ignored. */
void wCloseTheme(Theme *theme);

#ifdef __cplusplus
}
#endif
#endif
