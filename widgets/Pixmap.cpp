// Pixmap: an image from a surface, a BMP file or the embedded layout. An
// image larger than the widget shows through a window with scroll bars and
// makes the widget focusable; its scroll mode moves the window.
#include "padkit/Pixmap.h"

#include <limits.h>
#include <stdio.h>
#include <string.h>

#include "core/draw_support.h"
#include "core/internal.h"
#include "core/present.h"
#include "padkit/capacity.h"
#include "padkit/general.h"
#include "padkit/keys.h"
#include "padkit/platform.h"
#include "padkit/scrollbar.h"

namespace {

constexpr Uint8 kOpaque = 255;
constexpr Uint8 kShadeAlpha = 128;
constexpr int kBarRoom = 7;    // the corner left free when both bars show
constexpr int kInner = 2;      // the focus frame's rings around the shown part
constexpr int kMaxStep = 3;

// Keeps its own size but never grows past the area a layout offers; becomes
// activable when drawn with an image larger than itself, at any size.
constexpr KindDescriptor kPixmapKind = {
    WIDGET_PIXMAP, sizeof(PixmapArgs), 0, {0, 0, 0, 0}, 2, 2, 0, 0,
    DrawPixmap, ActivatePixmap, ClosePixmap, nullptr, KIND_ANY_SIZE,
};

PixmapArgs *ArgsOf(Widget *pixmap) { return padkit_ArgsOf<PixmapArgs>(pixmap, kPixmapKind); }

// ---- BMP files ----
//
// SDL's loader trusts a file's header: a palette longer than the bit count
// allows, a side beyond what a 16-bit pitch holds or pixel data that ends
// early are not all refused by it. So the header is checked here first and
// only files whose every part is where it says, and whose colours the
// loader reads as the file means them, reach the loader.

Uint32 Le32(const unsigned char *p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<Uint32>(p[3]) << 24);
}
Uint16 Le16(const unsigned char *p) { return static_cast<Uint16>(p[0] | (p[1] << 8)); }

constexpr int kFileHeader = 14;
constexpr int kCoreHeader = 12;  // the OS/2 header: 16-bit sides, 3-byte palette entries
constexpr int kInfoHeader = 40;  // the Windows header every tool writes
constexpr int kMasks = 12;       // three 32-bit colour masks
constexpr Uint32 kUncompressed = 0, kBitFields = 3;

// What the loader reads of a header.
struct BmpHeader {
    long long pixelOffset, width, height;
    Uint32 size;  // of the header, as the file gives it
    int bits;
    Uint32 compression, colours;
};

// The header of `h` (`got` bytes read from the file's start); false when it
// is cut short or of a kind the loader does not know.
bool ReadHeader(const unsigned char *h, size_t got, BmpHeader *out) {
    if (got < kFileHeader + 4 || h[0] != 'B' || h[1] != 'M') return false;
    out->pixelOffset = Le32(h + 10);
    out->size = Le32(h + 14);
    if (out->size == kCoreHeader) {
        if (got < kFileHeader + kCoreHeader) return false;
        // Sides are unsigned: the rows are always bottom-up.
        out->width = Le16(h + 18);
        out->height = Le16(h + 20);
        out->bits = Le16(h + 24);
        out->compression = kUncompressed;
        out->colours = 0;
        return true;
    }
    if (got < kFileHeader + kInfoHeader) return false;
    out->width = static_cast<Sint32>(Le32(h + 18));
    out->height = static_cast<Sint32>(Le32(h + 22));
    if (out->height < 0) out->height = -out->height;  // top-down rows
    out->bits = Le16(h + 28);
    out->compression = Le32(h + 30);
    out->colours = Le32(h + 46);
    return true;
}

// Whether the three masks at `m` are those that give an uncompressed file
// of `bits` bits its standard colours: 5-5-5 for 16 bits, 8-8-8 for 32 (all
// three 0 also gives 8-8-8 there, but 5-6-5 for 16 bits).
bool StandardMasks(const unsigned char *m, int bits) {
    const Uint32 r = Le32(m), g = Le32(m + 4), b = Le32(m + 8);
    if (bits == 16) return r == 0x7C00 && g == 0x03E0 && b == 0x001F;
    return (r == 0xFF0000 && g == 0xFF00 && b == 0xFF) || (r == 0 && g == 0 && b == 0);
}

bool BmpLooksWhole(const char *path) {
    FILE *file = fopen(path, "rb");
    if (!file) return false;
    unsigned char h[kFileHeader + kInfoHeader + kMasks];
    const size_t got = fread(h, 1, sizeof h, file);
    long long size = -1;
    if (fseek(file, 0, SEEK_END) == 0) size = ftell(file);
    fclose(file);
    BmpHeader header;
    if (size < 0 || !ReadHeader(h, got, &header)) return false;
    const int bits = header.bits;

    // The kinds of file the loader reads right.
    const bool paletted = bits == 1 || bits == 4 || bits == 8;
    if (!paletted && bits != 16 && bits != 24 && bits != 32) return false;
    const bool fields = header.compression == kBitFields && (bits == 16 || bits == 32);
    if (header.compression != kUncompressed && !fields) return false;
    // Later headers keep the masks where the loader reads them, but their
    // palette would be read from inside the header.
    const Uint32 hs = header.size;
    const bool core = hs == kCoreHeader;
    const bool knownHeader =
        core || hs == kInfoHeader || (!paletted && (hs == 52 || hs == 56 || hs == 108 || hs == 124));
    if (!knownHeader) return false;
    if (header.width < 1 || header.width > PADKIT_IMAGE_SIDE_MAX) return false;
    if (header.height < 1 || header.height > PADKIT_IMAGE_SIDE_MAX) return false;

    // Everything lies inside the file, in order.
    long long tables = kFileHeader + hs;
    if (fields && hs == kInfoHeader) tables += kMasks;
    if (paletted) {
        if (header.colours > (1u << bits)) return false;
        tables += (core ? 3LL : 4LL) * (header.colours ? header.colours : (1u << bits));
    }
    const long long rowBytes = (header.width * bits + 31) / 32 * 4;
    if (header.pixelOffset < tables || header.pixelOffset + rowBytes * header.height > size) return false;

    // An uncompressed file of 16 or 32 bits whose pixels do not follow the
    // header at once: the loader takes the 12 bytes after the part of the
    // header it reads as colour masks. Only masks that give the file's own
    // colours are let through; others would show every pixel wrong.
    if (!paletted && bits != 24 && !fields && header.pixelOffset != kFileHeader + hs) {
        const size_t masksAt = kFileHeader + (core ? kCoreHeader : kInfoHeader);
        return got >= masksAt + kMasks && StandardMasks(h + masksAt, bits);
    }
    return true;
}

// The image of a BMP file, or null when it is not one the loader reads
// right, cannot be read, or memory runs out.
SDL_Surface *LoadBmp(const char *path) {
    if (!path || !BmpLooksWhole(path)) return nullptr;
    if (padkit_AllocationFails()) return nullptr;
    SDL_RWops *stream = SDL_RWFromFile(path, "rb");
    if (!stream) return nullptr;
    return SDL_LoadBMP_RW(stream, 1);  // closes the stream
}

// The embedded layout, through the same failure hook as every allocation.
SDL_Surface *LoadNti(Uint16 *data) { return data ? nSDL_LoadImage(data) : nullptr; }

// ---- Images ----

void ApplyColorKey(SDL_Surface *surface, Uint32 colorKey) {
    SDL_SetColorKey(surface, colorKey ? SDL_SRCCOLORKEY : 0, colorKey);
}

// The pixmap's rectangle becomes the image's size, centred on the screen.
void FitToImage(Widget *pixmap, const SDL_Surface *image) {
    pixmap->rect.w = padkit::ClampToUint16(image->w);
    pixmap->rect.h = padkit::ClampToUint16(image->h);
    pixmap->rect.x = padkit::ClampToSint16((PADKIT_SCREEN_W - image->w) / 2);
    pixmap->rect.y = padkit::ClampToSint16((PADKIT_SCREEN_H - image->h) / 2);
}

// A pixmap showing `image`, with the key and alpha applied; a loaded image is
// freed when the widget cannot be made.
Widget *PixmapOfLoaded(SDL_Surface *image, Uint32 colorKey, Uint8 alpha) {
    if (!image) return nullptr;
    Widget *pixmap = wPixmapSurface(image);
    if (!pixmap) {
        SDL_FreeSurface(image);
        return nullptr;
    }
    PixmapArgs *args = ArgsOf(pixmap);
    args->colorKey = colorKey;
    args->alpha = alpha;
    if (colorKey) ApplyColorKey(image, colorKey);
    if (alpha != kOpaque) SDL_SetAlpha(image, SDL_SRCALPHA, alpha);
    return pixmap;
}

// Lets go of the image the pixmap shows before it takes another: freed at
// once unless the client keeps it, also while the screen runs, so that a
// screen swapping pictures keeps its memory flat. An image the construct's
// registry already holds is taken out of it first, so it is not freed twice.
void ReleaseImage(Widget *pixmap, SDL_Surface *old) {
    if (!old || !wIsFreedArg(pixmap, FREED_IMAGE)) return;
    if (Construct *construct = padkit_Construct(pixmap)) wRemoveSurfaceFromConstruct(construct, old);
    SDL_FreeSurface(old);
}

// Replaces the image (the same image again changes nothing); the scroll
// position goes back to 0 and the rectangle follows the new image.
void TakeImage(Widget *pixmap, PixmapArgs *args, SDL_Surface *image) {
    if (image == args->surface) return;
    ReleaseImage(pixmap, args->surface);
    args->surface = image;
    args->scrollX = 0;
    args->scrollY = 0;
    FitToImage(pixmap, image);
}

// A loaded image replaces the shown one and gets the stored key and alpha; a
// loaded image that cannot be taken is freed.
void TakeLoaded(Widget *pixmap, SDL_Surface *image) {
    PixmapArgs *args = ArgsOf(pixmap);
    if (!args || !image) {
        if (image) SDL_FreeSurface(image);
        return;
    }
    TakeImage(pixmap, args, image);
    if (args->colorKey) ApplyColorKey(image, args->colorKey);
    if (args->alpha != kOpaque) SDL_SetAlpha(image, SDL_SRCALPHA, args->alpha);
}

// ---- Activation ----

// Step sizes along each axis: a tenth of the image's side, at most 3 and at
// least 1 (a tenth of a small image would be 0 and never move).
int Step(int side) {
    const int tenth = side / 10;
    return tenth > kMaxStep ? kMaxStep : tenth < 1 ? 1 : tenth;
}

// Moves `scroll` by `step` toward 0 or toward `room` (the largest scroll);
// true when it moved.
bool Move(int &scroll, int step, int room, bool back, bool forth) {
    const int before = scroll;
    if (back && scroll > 0) scroll = scroll - step < 0 ? 0 : scroll - step;
    if (forth && scroll < room) scroll = scroll + step > room ? room : scroll + step;
    return scroll != before;
}

// The inner part of the widget, inside the focus frame, and the image part
// it shows.
SDL_Rect InnerRect(const Widget *pixmap) {
    return padkit::MakeRect(pixmap->rect.x + kInner, pixmap->rect.y + kInner,
                            pixmap->rect.w - 2 * kInner, pixmap->rect.h - 2 * kInner);
}
// A scroll position set by the client may lie anywhere: the inner part's
// corner is worked out in 64 bits and clamped, never overflowing.
int InnerCorner(int scroll) {
    const long long corner = static_cast<long long>(scroll) + kInner;
    return corner > INT_MAX ? INT_MAX : static_cast<int>(corner);
}
SDL_Rect ShownPart(const Widget *pixmap, const PixmapArgs *args) {
    return padkit::MakeRect(InnerCorner(args->scrollX), InnerCorner(args->scrollY),
                            pixmap->rect.w - 2 * kInner, pixmap->rect.h - 2 * kInner);
}

// The shade: the inner part as it was before the bars were drawn, laid over
// them at half strength. None when the inner part has no area or memory
// runs out; the bars then show at full strength.
class Shade {
public:
    explicit Shade(const SDL_Rect &inner)
        : inner_(inner), surface_(inner.w && inner.h ? padkit_NewSurface(inner.w, inner.h) : nullptr) {
        if (surface_) SDL_SetAlpha(surface_, SDL_SRCALPHA, kShadeAlpha);
    }
    ~Shade() {
        if (surface_) SDL_FreeSurface(surface_);
    }
    Shade(const Shade &) = delete;
    Shade &operator=(const Shade &) = delete;

    // Takes the inner part of the screen.
    void TakeScreen(SDL_Surface *screen) {
        if (!surface_) return;
        SDL_Rect from = inner_;
        DrawSurface(screen, &from, surface_, nullptr);
    }
    // Takes the image part shown in the inner part, on the theme's fill.
    void TakeImage(SDL_Surface *image, SDL_Rect part, Uint32 fill) {
        if (!surface_) return;
        DrawFillRect(surface_, nullptr, fill);
        DrawSurface(image, &part, surface_, nullptr);
    }
    void LayOver(SDL_Surface *screen) {
        if (!surface_) return;
        SDL_Rect at = inner_;
        DrawSurface(surface_, nullptr, screen, &at);
    }

private:
    SDL_Rect inner_;
    SDL_Surface *surface_;
};

bool EndsIdleTurn() {
    return K_UP() || K_DOWN() || K_LEFT() || K_RIGHT() || K_MENU() || K_TAB() || K_SCRATCHPAD() ||
           K_ENTER() || K_ESC();
}

}  // namespace

extern "C" {

Widget *CreatePixmap(void) {
    Widget *pixmap = padkit_NewWidgetOf(&kPixmapKind);
    if (!pixmap) return nullptr;
    static_cast<PixmapArgs *>(pixmap->args)->alpha = kOpaque;
    return pixmap;
}

Widget *wPixmapSurface(SDL_Surface *surface) {
    if (!surface) return nullptr;
    Widget *pixmap = CreatePixmap();
    if (!pixmap) return nullptr;
    static_cast<PixmapArgs *>(pixmap->args)->surface = surface;
    FitToImage(pixmap, surface);
    return pixmap;
}

Widget *wExPixmapBMP(const char *path, Uint32 colorKey, Uint8 alpha) {
    return PixmapOfLoaded(LoadBmp(path), colorKey, alpha);
}

Widget *wPixmapBMP(const char *path) { return wExPixmapBMP(path, 0, kOpaque); }

Widget *wExPixmapNTI(Uint16 *data, Uint32 colorKey, Uint8 alpha) {
    return PixmapOfLoaded(LoadNti(data), colorKey, alpha);
}

Widget *wPixmapNTI(Uint16 *data) { return wExPixmapNTI(data, 0, kOpaque); }

void wPixmap_SetImageBMP(Widget *pixmap, const char *path) {
    if (ArgsOf(pixmap)) TakeLoaded(pixmap, LoadBmp(path));
}

void wPixmap_SetImageNTI(Widget *pixmap, Uint16 *data) {
    if (ArgsOf(pixmap)) TakeLoaded(pixmap, LoadNti(data));
}

void wPixmap_SetImageSurface(Widget *pixmap, SDL_Surface *surface) {
    PixmapArgs *args = ArgsOf(pixmap);
    if (!args || !surface || surface == args->surface) return;
    TakeImage(pixmap, args, surface);
    args->colorKey = 0;
    args->alpha = kOpaque;
}

void wPixmap_SetColorKey(Widget *pixmap, Uint32 colorKey) {
    PixmapArgs *args = ArgsOf(pixmap);
    if (!args) return;
    args->colorKey = colorKey;
    if (args->surface) ApplyColorKey(args->surface, colorKey);
}

void wPixmap_SetAlpha(Widget *pixmap, Uint8 alpha) {
    PixmapArgs *args = ArgsOf(pixmap);
    if (!args) return;
    args->alpha = alpha;
    if (args->surface) SDL_SetAlpha(args->surface, SDL_SRCALPHA, alpha);
}

void ClosePixmap(Widget *pixmap) {
    PixmapArgs *args = ArgsOf(pixmap);
    if (!args) return;
    // The registry refuses a surface it holds already: an image shared by
    // two pixmaps, or also a background's, is freed once.
    if (wIsFreedArg(pixmap, FREED_IMAGE)) wAddSurfaceToConstruct(pixmap->construct, args->surface);
    args->surface = nullptr;
}

void DrawPixmap(Widget *pixmap) {
    PixmapArgs *args = ArgsOf(pixmap);
    if (!args || !args->surface) return;
    SDL_Rect part = padkit::MakeRect(args->scrollX, args->scrollY, pixmap->rect.w, pixmap->rect.h);
    SDL_Rect at = pixmap->rect;
    DrawSurface(args->surface, &part, padkit_Screen(pixmap), &at);
    if (pixmap->rect.w < args->surface->w || pixmap->rect.h < args->surface->h)
        pixmap->dynamism = 1;
}

void DrawScrollBars(Widget *pixmap) {
    PixmapArgs *args = ArgsOf(pixmap);
    if (!args || !args->surface) return;
    SDL_Surface *screen = padkit_Screen(pixmap);
    Theme *theme = padkit_Theme(pixmap);
    const int IW = args->surface->w, IH = args->surface->h;
    const bool tall = IH > pixmap->rect.h, wide = IW > pixmap->rect.w;
    if (tall && wide) {
        // Each bar stops short of the other, so the corner stays free.
        const SDL_Rect whole = pixmap->rect;
        pixmap->rect.h = padkit::ClampToUint16(whole.h - kBarRoom);
        DrawVScrollBar(screen, theme, pixmap, IH - kBarRoom, args->scrollY);
        pixmap->rect = whole;
        pixmap->rect.w = padkit::ClampToUint16(whole.w - kBarRoom);
        DrawHScrollBar(screen, theme, pixmap, IW - kBarRoom, args->scrollX);
        pixmap->rect = whole;
    } else if (tall) {
        DrawVScrollBar(screen, theme, pixmap, IH, args->scrollY);
    } else if (wide) {
        DrawHScrollBar(screen, theme, pixmap, IW, args->scrollX);
    }
}

int ActivatePixmap(Widget *pixmap) {
    PixmapArgs *args = ArgsOf(pixmap);
    if (!args || !args->surface) return 1;
    SDL_Surface *screen = padkit_Screen(pixmap);
    Construct *construct = padkit_Construct(pixmap);
    Theme *theme = padkit_Theme(pixmap);
    const bool single = construct && construct->singleActivable;
    const int W = pixmap->rect.w, H = pixmap->rect.h;
    const int IW = args->surface->w, IH = args->surface->h;
    const bool vertical = IH > H, horizontal = IW > W;
    const int sx = Step(IW), sy = Step(IH);
    const SDL_Rect inner = InnerRect(pixmap);
    Shade shade(inner);

    enum Phase { kIdle, kScroll, kPoll, kRedraw, kLeave };
    Phase step = kIdle;
    int result = 1;

    // 1. The bars at half strength.
    shade.TakeScreen(screen);
    DrawScrollBars(pixmap);
    shade.LayOver(screen);
    padkit_Present(screen);

    // 2. Alone on its screen, it scrolls at once.
    if (single && (vertical || horizontal)) step = kScroll;

    for (;;) {
        switch (step) {
        case kIdle:
            // 3.
            if (K_ESC()) goto exit;
            wait_key_pressed();
            if (EndsIdleTurn()) goto exit;
            if (K_CLICK() && (vertical || horizontal)) {
                step = kScroll;
                break;
            }
            if (any_key_pressed()) {
                result = wExecCallback(pixmap, K_CLICK() ? EVENT_ACTION : EVENT_KEY);
                if (result != 1) goto exit;
                DrawScrollBars(pixmap);
                padkit_Present(screen);
                wait_no_key_pressed();
            }
            break;
        case kScroll:
            // 4.
            result = wExecCallback(pixmap, EVENT_CHANGE);
            if (result != 1) goto exit;
            DrawScrollBars(pixmap);
            padkit_Present(screen);
            padkit::WaitWhile(K_CLICK);
            step = kPoll;
            break;
        case kPoll: {
            // 5. No wait for releases: a held arrow keeps scrolling. The
            // keypad is read between two looks at "any key", so a key that
            // comes down or goes up while it is read is taken on the next
            // pass instead of being sent as unhandled.
            if (!any_key_pressed()) break;
            if (K_TAB() || K_SCRATCHPAD() || K_MENU() || K_CLICK() || K_ESC() || K_ENTER()) {
                step = kLeave;
                break;
            }
            bool moved = false;
            const bool arrow = K_UP() || K_DOWN() || K_LEFT() || K_RIGHT();
            if (vertical) moved |= Move(args->scrollY, sy, IH - H, K_UP(), K_DOWN());
            if (horizontal) moved |= Move(args->scrollX, sx, IW - W, K_LEFT(), K_RIGHT());
            if (moved) {
                step = kRedraw;
            } else if (arrow || any_key_pressed()) {
                result = wExecCallback(pixmap, EVENT_KEY);
                if (result != 1) return result;
                step = kRedraw;
            }
            break;
        }
        case kRedraw: {
            // 6.
            SDL_Rect part = ShownPart(pixmap, args);
            SDL_Rect at = inner;
            if (theme) DrawFillRect(screen, &at, theme->fillColor);
            DrawSurface(args->surface, &part, screen, &at);
            DrawScrollBars(pixmap);
            padkit_Present(screen);
            step = K_TAB() ? kLeave : kPoll;
            break;
        }
        case kLeave:
            // 7.
            if (single) return 1;
            shade.TakeImage(args->surface, ShownPart(pixmap, args), theme ? theme->fillColor : 0);
            shade.LayOver(screen);
            padkit_Present(screen);
            if (K_CLICK() || K_ESC() || K_ENTER()) wait_no_key_pressed();
            step = kIdle;
            break;
        }
    }

exit:
    // 8. Enter outside a dialog is the pixmap's action.
    if (K_ENTER() && !wHasDialogParent(pixmap)) result = wExecCallback(pixmap, EVENT_ACTION);
    return result;
}

}  // extern "C"
