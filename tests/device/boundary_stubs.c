/* One definition of every call declared by the boundary header and by the
 * toolkit's nsdl.h, so that the link check can link. Each only answers
 * "nothing" or "failed": the program is never run. -Wmissing-prototypes
 * makes any definition here without a declaration there an error, so this
 * file cannot widen the boundary. */
#include <stddef.h>

#include "padkit/nsdl.h"
#include "padkit/platform.h"
#include "padkit_boundary.h" /* the stand-in folder is the SDL include folder */

/* SDL 1.2 */
int SDL_Init(Uint32 flags) { (void)flags; return -1; }
void SDL_Quit(void) {}
/* SDL's own call gives a string; NULL is enough here because nothing runs to print it. */
char *SDL_GetError(void) { return NULL; }
void SDL_Error(SDL_errorcode code) { (void)code; }
/* The clock stands still at 0, so a loop waiting for time to pass would never end if this were
   run; the stub serves linking only. */
Uint32 SDL_GetTicks(void) { return 0; }
int SDL_ShowCursor(int toggle) { (void)toggle; return 0; }
/* The casts to void mark the parameters as used, which keeps unused-parameter warnings quiet while
   the signature stays the declared one. */
SDL_Surface *SDL_SetVideoMode(int width, int height, int bpp, Uint32 flags) {
    (void)width; (void)height; (void)bpp; (void)flags;
    return NULL;
}
/* Agrees with SDL_SetVideoMode above: no mode is ever set, so there is no screen to give. */
SDL_Surface *SDL_GetVideoSurface(void) { return NULL; }
int SDL_Flip(SDL_Surface *screen) { (void)screen; return -1; }
SDL_Surface *SDL_CreateRGBSurface(Uint32 flags, int width, int height, int depth, Uint32 Rmask,
                                  Uint32 Gmask, Uint32 Bmask, Uint32 Amask) {
    (void)flags; (void)width; (void)height; (void)depth;
    (void)Rmask; (void)Gmask; (void)Bmask; (void)Amask;
    return NULL;
}
void SDL_FreeSurface(SDL_Surface *surface) { (void)surface; }
SDL_Surface *SDL_DisplayFormat(SDL_Surface *surface) { (void)surface; return NULL; }
int SDL_LockSurface(SDL_Surface *surface) { (void)surface; return -1; }
void SDL_UnlockSurface(SDL_Surface *surface) { (void)surface; }
/* A pixel value has no failure code, so 0 is simply a valid value of the return type. */
Uint32 SDL_MapRGB(const SDL_PixelFormat *format, Uint8 r, Uint8 g, Uint8 b) {
    (void)format; (void)r; (void)g; (void)b;
    return 0;
}
/* The result goes out through the pointers, so all three are written, and none may be null. */
void SDL_GetRGB(Uint32 pixel, const SDL_PixelFormat *format, Uint8 *r, Uint8 *g, Uint8 *b) {
    (void)pixel; (void)format;
    *r = *g = *b = 0;
}
int SDL_FillRect(SDL_Surface *dst, SDL_Rect *dstrect, Uint32 color) {
    (void)dst; (void)dstrect; (void)color;
    return -1;
}
/* SDL 1.2's SDL_BlitSurface is a macro for this name, so this is the symbol that a blit links
   against. */
int SDL_UpperBlit(SDL_Surface *src, SDL_Rect *srcrect, SDL_Surface *dst, SDL_Rect *dstrect) {
    (void)src; (void)srcrect; (void)dst; (void)dstrect;
    return -1;
}
SDL_bool SDL_SetClipRect(SDL_Surface *surface, const SDL_Rect *rect) {
    (void)surface; (void)rect;
    return SDL_FALSE;
}
void SDL_GetClipRect(SDL_Surface *surface, SDL_Rect *rect) { (void)surface; (void)rect; }
int SDL_SetColorKey(SDL_Surface *surface, Uint32 flag, Uint32 key) {
    (void)surface; (void)flag; (void)key;
    return -1;
}
int SDL_SetAlpha(SDL_Surface *surface, Uint32 flag, Uint8 alpha) {
    (void)surface; (void)flag; (void)alpha;
    return -1;
}
/* Unlike the calls that fail with -1, SDL 1.2 answers 0 here when not all colours could be set as
   asked. */
int SDL_SetPalette(SDL_Surface *surface, int flags, SDL_Color *colors, int firstcolor, int ncolors) {
    (void)surface; (void)flags; (void)colors; (void)firstcolor; (void)ncolors;
    return 0;
}
/* SDL 1.2's SDL_LoadBMP is a macro that opens the file with this call and hands the result to
   SDL_LoadBMP_RW, so loading by file name needs both symbols. */
SDL_RWops *SDL_RWFromFile(const char *file, const char *mode) { (void)file; (void)mode; return NULL; }
SDL_Surface *SDL_LoadBMP_RW(SDL_RWops *src, int freesrc) { (void)src; (void)freesrc; return NULL; }

/* The SDL port's fonts and images */
nSDL_Font *nSDL_LoadFont(int id, Uint8 r, Uint8 g, Uint8 b) {
    (void)id; (void)r; (void)g; (void)b;
    return NULL;
}
void nSDL_FreeFont(nSDL_Font *font) { (void)font; }
/* The ellipsis must stay to match the prototype; the extra arguments are never read, so no va_list
   is needed. */
int nSDL_DrawString(SDL_Surface *surface, nSDL_Font *font, int x, int y, const char *format, ...) {
    (void)surface; (void)font; (void)x; (void)y; (void)format;
    return -1;
}
int nSDL_GetStringWidth(nSDL_Font *font, const char *s) { (void)font; (void)s; return 0; }
int nSDL_GetStringHeight(nSDL_Font *font, const char *s) { (void)font; (void)s; return 0; }
void nSDL_SetFontSpacing(nSDL_Font *font, int charSpacing, int lineSpacing) {
    (void)font; (void)charSpacing; (void)lineSpacing;
}
void nSDL_EnableFontMonospaced(nSDL_Font *font, Uint8 toggle) { (void)font; (void)toggle; }
SDL_Surface *nSDL_LoadImage(Uint16 *data) { (void)data; return NULL; }

/* The runtime */
int hwtype(void) { return 1; }
/* Answers yes, not "nothing": the keypad is reported as a touchpad, on which the next stub then
   reports no zone pressed. */
int _is_touchpad(void) { return 1; }
int touchpad_arrow_pressed(tpad_arrow_t arrow) { (void)arrow; return 0; }
int any_key_pressed(void) { return 0; }
/* Returns at once, although any_key_pressed always reports no key. */
void wait_key_pressed(void) {}
void wait_no_key_pressed(void) {}
/* NULL is the failure answer, and errno is left as it was; readdir and closedir below ignore the
   folder they are given. */
DIR *opendir(const char *path) { (void)path; return NULL; }
struct dirent *readdir(DIR *folder) { (void)folder; return NULL; }
int closedir(DIR *folder) { (void)folder; return -1; }
int rmdir(const char *path) { (void)path; return -1; }
