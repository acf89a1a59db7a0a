/* THE BOUNDARY. Stand-in declarations of what the toolkit takes from the
 * handheld's SDL port and from its native-program runtime, and nothing else.
 *
 * The device build compiles against this header when PADKIT_DEVICE_STANDIN is
 * on (the default, and what CI checks): it is the list of every outside call
 * the handheld build may make, written from what those calls are documented
 * to answer, not copied from the real headers. With the real SDL port and
 * runtime installed, configure with -DPADKIT_DEVICE_STANDIN=OFF: this folder
 * leaves the include path and the real declarations are used.
 *
 * The C library (memory, strings, formatting, stdio, stat, unlink, rmdir) is
 * the toolchain's newlib, whose system calls the runtime provides; only what
 * newlib lacks is declared here. */
#ifndef PADKIT_DEVICE_BOUNDARY_H
#define PADKIT_DEVICE_BOUNDARY_H

/* As SDL 1.2's own headers do, the C library's basics come along. */
#include <stdarg.h>
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
/* rmdir (0 once the empty folder is removed, else -1): newlib declares it
 * here but has nothing behind it; the runtime provides it. */
#include <unistd.h>

#ifdef __cplusplus
extern "C" {
#endif

/* ---- SDL 1.2 (the handheld's port), the part the toolkit uses ---- */

typedef uint8_t Uint8;
typedef int8_t Sint8;
typedef uint16_t Uint16;
typedef int16_t Sint16;
typedef uint32_t Uint32;
typedef int32_t Sint32;

typedef enum { SDL_FALSE = 0, SDL_TRUE = 1 } SDL_bool;

#define SDL_INIT_VIDEO 0x00000020
#define SDL_SWSURFACE 0x00000000
#define SDL_SRCCOLORKEY 0x00001000
#define SDL_SRCALPHA 0x00010000
#define SDL_DISABLE 0
#define SDL_ENABLE 1

typedef struct SDL_Rect {
    Sint16 x, y;
    Uint16 w, h;
} SDL_Rect;

typedef struct SDL_Color {
    Uint8 r;
    Uint8 g;
    Uint8 b;
    Uint8 unused;
} SDL_Color;

typedef struct SDL_Palette {
    int ncolors;
    SDL_Color *colors;
} SDL_Palette;

typedef struct SDL_PixelFormat {
    SDL_Palette *palette;
    Uint8 BitsPerPixel;
    Uint8 BytesPerPixel;
    Uint8 Rloss, Gloss, Bloss, Aloss;
    Uint8 Rshift, Gshift, Bshift, Ashift;
    Uint32 Rmask, Gmask, Bmask, Amask;
    Uint32 colorkey;
    Uint8 alpha;
} SDL_PixelFormat;

typedef struct SDL_Surface {
    Uint32 flags;
    SDL_PixelFormat *format;
    int w, h;
    Uint16 pitch;
    void *pixels;
    int offset;
    struct private_hwdata *hwdata;
    SDL_Rect clip_rect;
    Uint32 unused1;
    Uint32 locked;
    struct SDL_BlitMap *map;
    unsigned int format_version;
    int refcount;
} SDL_Surface;

typedef struct SDL_RWops SDL_RWops;

int SDL_Init(Uint32 flags);
void SDL_Quit(void);
char *SDL_GetError(void);
/* Sets the error SDL_GetError reports to the message of a common code. */
typedef enum { SDL_ENOMEM, SDL_EFREAD, SDL_EFWRITE, SDL_EFSEEK, SDL_UNSUPPORTED, SDL_LASTERROR } SDL_errorcode;
void SDL_Error(SDL_errorcode code);
Uint32 SDL_GetTicks(void);
int SDL_ShowCursor(int toggle);

SDL_Surface *SDL_SetVideoMode(int width, int height, int bpp, Uint32 flags);
SDL_Surface *SDL_GetVideoSurface(void);
int SDL_Flip(SDL_Surface *screen);
SDL_Surface *SDL_CreateRGBSurface(Uint32 flags, int width, int height, int depth, Uint32 Rmask,
                                  Uint32 Gmask, Uint32 Bmask, Uint32 Amask);
void SDL_FreeSurface(SDL_Surface *surface);
SDL_Surface *SDL_DisplayFormat(SDL_Surface *surface);
int SDL_LockSurface(SDL_Surface *surface);
void SDL_UnlockSurface(SDL_Surface *surface);
Uint32 SDL_MapRGB(const SDL_PixelFormat *format, Uint8 r, Uint8 g, Uint8 b);
void SDL_GetRGB(Uint32 pixel, const SDL_PixelFormat *format, Uint8 *r, Uint8 *g, Uint8 *b);
int SDL_FillRect(SDL_Surface *dst, SDL_Rect *dstrect, Uint32 color);
int SDL_UpperBlit(SDL_Surface *src, SDL_Rect *srcrect, SDL_Surface *dst, SDL_Rect *dstrect);
#define SDL_BlitSurface SDL_UpperBlit
SDL_bool SDL_SetClipRect(SDL_Surface *surface, const SDL_Rect *rect);
void SDL_GetClipRect(SDL_Surface *surface, SDL_Rect *rect);
int SDL_SetColorKey(SDL_Surface *surface, Uint32 flag, Uint32 key);
/* Colours of an 8-bit surface's palette: SDL_LOGPAL the mapping of pixel
 * values, SDL_PHYSPAL what the screen shows. */
#define SDL_LOGPAL 0x01
#define SDL_PHYSPAL 0x02
int SDL_SetPalette(SDL_Surface *surface, int flags, SDL_Color *colors, int firstcolor, int ncolors);
int SDL_SetAlpha(SDL_Surface *surface, Uint32 flag, Uint8 alpha);
SDL_RWops *SDL_RWFromFile(const char *file, const char *mode);
SDL_Surface *SDL_LoadBMP_RW(SDL_RWops *src, int freesrc);
#define SDL_LoadBMP(file) SDL_LoadBMP_RW(SDL_RWFromFile(file, "rb"), 1)

/* The port's bitmap fonts and image loader (nSDL_LoadFont, nSDL_DrawString,
 * nSDL_GetStringWidth, ...) are declared by the toolkit's own
 * include/padkit/nsdl.h, with the font record the port fills. */

/* ---- The native-program runtime ---- */

/* Hardware kind: 0 on the grey-scale model, nonzero on colour ones. */
int hwtype(void);
/* Nonzero when the keypad has a touchpad. */
int _is_touchpad(void);

/* The touchpad's zones as the runtime names them. */
typedef enum {
    TPAD_ARROW_NONE,
    TPAD_ARROW_UP,
    TPAD_ARROW_UPRIGHT,
    TPAD_ARROW_RIGHT,
    TPAD_ARROW_RIGHTDOWN,
    TPAD_ARROW_DOWN,
    TPAD_ARROW_DOWNLEFT,
    TPAD_ARROW_LEFT,
    TPAD_ARROW_LEFTUP,
    TPAD_ARROW_CLICK
} tpad_arrow_t;
/* Nonzero while the touchpad is pressed down in the zone of `arrow`. */
int touchpad_arrow_pressed(tpad_arrow_t arrow);

/* Nonzero while some key is down. */
int any_key_pressed(void);
/* Return once some key is down, or once none is. */
void wait_key_pressed(void);
void wait_no_key_pressed(void);

/* Folder listing, which newlib lacks: opendir gives null when the folder
 * cannot be read, readdir null at the end. */
typedef struct padkit_boundary_dir DIR;
struct dirent {
    char d_name[256];
};
DIR *opendir(const char *path);
struct dirent *readdir(DIR *folder);
int closedir(DIR *folder);


#ifdef __cplusplus
}
#endif
#endif
