// Pixmaps: images from surfaces, BMP files good and broken, and embedded
// data; who frees the image; the scroll bars, the scroll mode and its steps,
// and the events of a pixmap with the focus.
#include <limits.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "bmp_writer.h"
#include "screen_helpers.h"
#include "support/padkit_test.h"

namespace {

using PixmapTest = ScreenTest;

// Fills the whole image with one colour, so any two pixels of it must compare equal; later tests
// use that to read an image they expect to be still alive. Gives null when the surface cannot be
// made.
SDL_Surface *Image(int w, int h, Uint8 r = 90, Uint8 g = 120, Uint8 b = 30) {
    SDL_Surface *image = NewSurface(w, h);
    if (image) SDL_FillRect(image, nullptr, SDL_MapRGB(image->format, r, g, b));
    return image;
}

// The cast is unchecked, so the widget must be a non-null pixmap. The pointer belongs to the
// widget and must not be used after its disposal.
PixmapArgs *Args(Widget *pixmap) { return static_cast<PixmapArgs *>(pixmap->args); }

TEST_F(PixmapTest, ASurfaceBecomesAPixmapOfItsSizeCentredOnTheScreen) {
    SDL_Surface *image = Image(40, 30);
    Widget *pixmap = wPixmapSurface(image);
    ASSERT_NE(pixmap, nullptr);
    // Centring on the 320 x 240 screen gives (320 - 40) / 2 = 140 and (240 - 30) / 2 = 105.
    EXPECT_TRUE(SameRect(pixmap->rect, SDL_Rect{140, 105, 40, 30})) << RectText(pixmap->rect);
    EXPECT_EQ(Args(pixmap)->surface, image);
    EXPECT_EQ(Args(pixmap)->colorKey, 0u);
    EXPECT_EQ(Args(pixmap)->alpha, 255);
    EXPECT_TRUE(Args(pixmap)->scrollX == 0 && Args(pixmap)->scrollY == 0);
    EXPECT_EQ(pixmap->dynamism, 0);
    Dispose(pixmap);  // frees the image: the sanitizer build sees a leak otherwise
    EXPECT_EQ(wPixmapSurface(nullptr), nullptr);
    EXPECT_EQ(wPixmapBMP(nullptr), nullptr);
    EXPECT_EQ(wPixmapNTI(nullptr), nullptr);
}

// ---- Files ----

struct GoodFile {
    const char *name;
    BmpShape shape;
};

BmpShape Shape(int bits, int w, int h, bool topDown = false) {
    BmpShape s;
    s.bits = bits;
    s.width = w;
    s.height = h;
    s.topDown = topDown;
    return s;
}

// Three colour masks as a file stores them.
std::vector<unsigned char> Masks(Uint32 r, Uint32 g, Uint32 b) {
    std::vector<unsigned char> bytes(12);
    PutLe(bytes, 0, r, 4);
    PutLe(bytes, 4, g, 4);
    PutLe(bytes, 8, b, 4);
    return bytes;
}

TEST_F(PixmapTest, EveryGoodBmpShowsItsPixelsExactly) {
    std::vector<GoodFile> files;
    for (bool topDown : {false, true}) {
        files.push_back({"1 bit", Shape(1, 13, 3, topDown)});
        files.push_back({"4 bits", Shape(4, 7, 3, topDown)});
        files.push_back({"8 bits", Shape(8, 5, 4, topDown)});
        BmpShape shortPalette = Shape(8, 6, 3, topDown);
        shortPalette.paletteSize = 5;
        files.push_back({"8 bits, 5 colours", shortPalette});
        BmpShape fields555 = Shape(16, 5, 3, topDown);
        fields555.fields = true;
        files.push_back({"16 bits 5-5-5 fields", fields555});
        files.push_back({"16 bits plain", Shape(16, 3, 2, topDown)});
        BmpShape fields565 = Shape(16, 5, 3, topDown);
        fields565.sixFiveFive = true;
        files.push_back({"16 bits 5-6-5", fields565});
        for (int w : {1, 3, 5}) files.push_back({"24 bits", Shape(24, w, 3, topDown)});
        files.push_back({"32 bits", Shape(32, 4, 3, topDown)});
        // One row, and a single pixel.
        files.push_back({"24 bits, one row", Shape(24, 5, 1, topDown)});
        files.push_back({"1 bit, one row", Shape(1, 9, 1, topDown)});
        files.push_back({"8 bits, one pixel", Shape(8, 1, 1, topDown)});
    }
    // The OS/2 header.
    for (int bits : {1, 4, 8, 16, 24, 32}) {
        BmpShape core = Shape(bits, 5, 3);
        core.coreHeader = true;
        files.push_back({"12-byte header", core});
    }
    // The later headers programs write (GIMP and ImageMagick write the
    // 108- and 124-byte ones), for pictures without a palette.
    const std::pair<int, const char *> laterHeaders[] = {
        {52, "52-byte header"}, {56, "56-byte header"}, {108, "108-byte header"}, {124, "124-byte header"}};
    for (const auto &header : laterHeaders) {
        for (bool topDown : {false, true}) {
            BmpShape later = Shape(24, 5, 3, topDown);
            later.laterHeader = header.first;
            files.push_back({header.second, later});
        }
    }
    // Bytes between the header and the pixels, where the loader's reading
    // of them cannot change a colour.
    BmpShape gap24 = Shape(24, 3, 2);
    gap24.gap = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    files.push_back({"24 bits after a gap", gap24});
    BmpShape gap8 = Shape(8, 5, 3);
    gap8.gap = std::vector<unsigned char>(7, 0xEE);
    files.push_back({"8 bits after a gap", gap8});
    BmpShape gap16 = Shape(16, 3, 2);
    gap16.gap = Masks(0x7C00, 0x03E0, 0x001F);
    files.push_back({"16 bits after the standard masks", gap16});
    BmpShape gap32 = Shape(32, 3, 2);
    gap32.gap = Masks(0xFF0000, 0xFF00, 0xFF);
    files.push_back({"32 bits after the standard masks", gap32});
    gap32.gap = Masks(0, 0, 0);
    gap32.gap.push_back(9);
    files.push_back({"32 bits after 13 bytes, the first 12 zero", gap32});
    BmpShape coreGap = Shape(16, 3, 2);
    coreGap.coreHeader = true;
    coreGap.gap = Masks(0x7C00, 0x03E0, 0x001F);
    files.push_back({"12-byte header, 16 bits after the standard masks", coreGap});
    TempFolder folder;
    for (const GoodFile &f : files) {
        const std::string path = folder / "good.bmp.tns";
        WriteBytes(path, BmpBytes(f.shape));
        const std::string what = std::string(f.name) + (f.shape.topDown ? ", top-down" : "") +
                                 ", " + std::to_string(f.shape.width) + " x " + std::to_string(f.shape.height);
        Widget *pixmap = wPixmapBMP(path.c_str());
        ASSERT_NE(pixmap, nullptr) << what;
        SDL_Surface *image = Args(pixmap)->surface;
        ASSERT_TRUE(image->w == f.shape.width && image->h == f.shape.height) << what;
        int wrong = 0;
        for (int y = 0; y < image->h; ++y)
            for (int x = 0; x < image->w; ++x)
                if (PixelAt(image, x, y) != BmpPixel(f.shape, x, y)) ++wrong;
        EXPECT_EQ(wrong, 0) << what << ": first pixel " << PixelAt(image, 0, 0) << ", expected "
                            << BmpPixel(f.shape, 0, 0);
        Dispose(pixmap);
    }
}

// Each case edits the bytes of a valid file in place, so the named fault is the one thing that
// differs from a file that loads.
struct BrokenFile {
    const char *name;
    std::function<void(std::vector<unsigned char> &)> breakIt;
};

// Overwrites four bytes of the header, lowest byte first as BMP stores its numbers. The vector
// must already reach past the offset.
void Set32(std::vector<unsigned char> &b, size_t at, unsigned v) { PutLe(b, at, v, 4); }

TEST_F(PixmapTest, BrokenBmpFilesGiveNullAndChangeNothing) {
    // The offsets are those of the BMP headers: 10 is the start of the pixel data, 14 the header
    // size, 18 the width, 22 the height, 28 the bits per pixel, 30 the compression and 46 the
    // number of palette colours.
    const BrokenFile broken[] = {
        {"wrong magic", [](auto &b) { b[1] = 'X'; }},
        {"cut at 10 bytes", [](auto &b) { b.resize(10); }},
        {"cut at 30 bytes", [](auto &b) { b.resize(30); }},
        {"pixel data one byte short", [](auto &b) { b.pop_back(); }},
        {"0 bits", [](auto &b) { PutLe(b, 28, 0, 2); }},
        {"2 bits", [](auto &b) { PutLe(b, 28, 2, 2); }},
        {"7 bits", [](auto &b) { PutLe(b, 28, 7, 2); }},
        {"RLE 8", [](auto &b) { Set32(b, 30, 1); }},
        {"RLE 4", [](auto &b) { Set32(b, 30, 2); }},
        {"width 0", [](auto &b) { Set32(b, 18, 0); }},
        {"height 0", [](auto &b) { Set32(b, 22, 0); }},
        {"width 16384", [](auto &b) { Set32(b, 18, 16384); }},
        {"negative width", [](auto &b) { Set32(b, 18, 0xFFFFFFFDu); }},
        {"huge height", [](auto &b) { Set32(b, 22, 0x7FFFFFFF); }},
        {"most negative height", [](auto &b) { Set32(b, 22, 0x80000000u); }},
        {"pixel offset past the end", [](auto &b) { Set32(b, 10, 100000); }},
        {"pixel offset inside the header", [](auto &b) { Set32(b, 10, 20); }},
        {"palette longer than 256", [](auto &b) {
             // The depth has to become 8 first, since the base file has 24 bits and a palette
             // count matters for indexed pixels. 300 is more than 8 bits can address.
             PutLe(b, 28, 8, 2);
             Set32(b, 46, 300);
         }},
        {"unknown header size", [](auto &b) { Set32(b, 14, 20); }},
        {"empty", [](auto &b) { b.clear(); }},
    };
    TempFolder folder;
    SDL_Surface *kept = Image(30, 20);
    Widget *pixmap = wPixmapSurface(kept);
    ASSERT_NE(pixmap, nullptr);
    // A scroll position other than 0 makes a reset visible: a setter that cleared the scroll
    // before finding the file bad would leave 0 here.
    Args(pixmap)->scrollX = 4;
    const SDL_Rect rect = pixmap->rect;
    for (const BrokenFile &f : broken) {
        // The good file is built anew for each case, so one fault never carries over into the
        // next.
        std::vector<unsigned char> bytes = BmpBytes(Shape(24, 5, 4));
        f.breakIt(bytes);
        const std::string path = folder / "broken.bmp";
        WriteBytes(path, bytes);
        EXPECT_EQ(wPixmapBMP(path.c_str()), nullptr) << f.name;
        EXPECT_EQ(wExPixmapBMP(path.c_str(), 3, 100), nullptr) << f.name;
        // The setter returns nothing to check, so its refusal is read from the widget: the same
        // image pointer, rectangle and scroll position as before.
        wPixmap_SetImageBMP(pixmap, path.c_str());
        EXPECT_EQ(Args(pixmap)->surface, kept) << f.name;
        EXPECT_TRUE(SameRect(pixmap->rect, rect) && Args(pixmap)->scrollX == 4) << f.name;
    }
    // A folder with a file's name is a separate case from a missing path, because on some systems
    // it can be opened and only reading it fails.
    MakeFolder(folder / "folder.bmp");
    for (const std::string &path : {folder / "missing.bmp", folder / "folder.bmp"}) {
        EXPECT_EQ(wPixmapBMP(path.c_str()), nullptr) << path;
        wPixmap_SetImageBMP(pixmap, path.c_str());
        EXPECT_EQ(Args(pixmap)->surface, kept) << path;
    }
    wPixmap_SetImageBMP(pixmap, nullptr);
    EXPECT_EQ(Args(pixmap)->surface, kept);
    Dispose(pixmap);
}

TEST_F(PixmapTest, FilesTheLoaderWouldShowInWrongColoursOrReadPastAreRefused) {
    // Uncompressed 16- and 32-bit files whose pixels do not follow the
    // header: the loader reads the bytes after the header as colour masks.
    // And 12-byte headers cut short or whose tables do not fit.
    struct Case {
        const char *name;
        BmpShape shape;
        std::function<void(std::vector<unsigned char> &)> breakIt;
    };
    auto gapped = [](int bits, std::vector<unsigned char> gap, bool core = false) {
        BmpShape s = Shape(bits, 3, 2);
        s.gap = gap;
        s.coreHeader = core;
        return s;
    };
    BmpShape core8 = Shape(8, 5, 3);
    core8.coreHeader = true;
    const auto none = [](std::vector<unsigned char> &) {};
    const Case cases[] = {
        {"16 bits, red and blue masks swapped", gapped(16, Masks(0x001F, 0x03E0, 0x7C00)), none},
        {"16 bits, 5-6-5 masks", gapped(16, Masks(0xF800, 0x07E0, 0x001F)), none},
        {"16 bits, zero masks (read as 5-6-5)", gapped(16, Masks(0, 0, 0)), none},
        {"16 bits, 2 bytes", gapped(16, {0x1F, 0x00}), none},
        {"32 bits, red and blue masks swapped", gapped(32, Masks(0xFF, 0xFF00, 0xFF0000)), none},
        {"32 bits, 4 bytes", gapped(32, {1, 2, 3, 4}), none},
        {"12-byte header, 16 bits, swapped masks", gapped(16, Masks(0x001F, 0x03E0, 0x7C00), true), none},
        {"12-byte header, 32 bits, 6 bytes", gapped(32, {0, 0, 0, 0, 0, 9}, true), none},
        {"12-byte header cut at 20 bytes", core8, [](auto &b) { b.resize(20); }},
        {"12-byte header, width 0", core8, [](auto &b) { PutLe(b, 18, 0, 2); }},
        {"12-byte header, 2 bits", core8, [](auto &b) { PutLe(b, 24, 2, 2); }},
        {"12-byte header, pixels inside the palette", core8, [](auto &b) { PutLe(b, 10, 26 + 3 * 255, 4); }},
        {"12-byte header, pixel data one byte short", core8, [](auto &b) { b.pop_back(); }},
    };
    TempFolder folder;
    const std::string path = folder / "refused.bmp";
    for (const Case &c : cases) {
        std::vector<unsigned char> bytes = BmpBytes(c.shape);
        c.breakIt(bytes);
        WriteBytes(path, bytes);
        EXPECT_EQ(wPixmapBMP(path.c_str()), nullptr) << c.name;
    }
}

TEST_F(PixmapTest, ADemoPictureLoadsFromItsHandheldName) {
    Widget *pixmap = wPixmapBMP(PADKIT_SOURCE_DIR "/demo/documents/photo.bmp.tns");
    ASSERT_NE(pixmap, nullptr);
    EXPECT_TRUE(Args(pixmap)->surface->w == 16 && Args(pixmap)->surface->h == 12);
    Dispose(pixmap);
}

TEST_F(PixmapTest, SettingAnImageReplacesItResetsTheScrollAndAppliesTheStoredKeyAndAlpha) {
    TempFolder folder;
    const std::string path = folder / "new.bmp";
    WriteBytes(path, BmpBytes(Shape(8, 6, 4)));
    // The key 2 and alpha 100 given here are stored in the widget as well as applied to the first
    // image. The checks on the second image depend on that stored copy.
    Widget *pixmap = wExPixmapBMP(path.c_str(), 2, 100);
    ASSERT_NE(pixmap, nullptr);
    SDL_Surface *first = Args(pixmap)->surface;
    EXPECT_TRUE((first->flags & SDL_SRCCOLORKEY) && first->format->colorkey == 2u);
    EXPECT_TRUE((first->flags & SDL_SRCALPHA) && first->format->alpha == 100);

    WriteBytes(path, BmpBytes(Shape(8, 50, 30)));
    // Both positions are moved off 0 so that the reset by the new image can be seen.
    Args(pixmap)->scrollX = 3;
    Args(pixmap)->scrollY = 1;
    wPixmap_SetImageBMP(pixmap, path.c_str());  // the first image is freed: no construct
    SDL_Surface *second = Args(pixmap)->surface;
    ASSERT_NE(second, first);
    EXPECT_TRUE(second->w == 50 && second->h == 30);
    // The rectangle follows the new image's size and is centred again: (320 - 50) / 2 = 135 and
    // (240 - 30) / 2 = 105.
    EXPECT_TRUE(SameRect(pixmap->rect, SDL_Rect{135, 105, 50, 30})) << RectText(pixmap->rect);
    EXPECT_TRUE(Args(pixmap)->scrollX == 0 && Args(pixmap)->scrollY == 0);
    EXPECT_TRUE((second->flags & SDL_SRCCOLORKEY) && second->format->colorkey == 2u);
    EXPECT_EQ(second->format->alpha, 100);

    // A surface replaces it with key 0 and alpha 255 stored, its own kept.
    SDL_Surface *third = Image(10, 10);
    // The key is set on the surface itself, so the test can tell the widget's stored values, which
    // go back to 0 and 255, from the surface's own key, which must stay 5.
    SDL_SetColorKey(third, SDL_SRCCOLORKEY, 5);
    wPixmap_SetImageSurface(pixmap, third);
    EXPECT_EQ(Args(pixmap)->surface, third);
    EXPECT_TRUE(Args(pixmap)->colorKey == 0 && Args(pixmap)->alpha == 255);
    EXPECT_TRUE((third->flags & SDL_SRCCOLORKEY) && third->format->colorkey == 5u);
    wPixmap_SetImageSurface(pixmap, third);  // the same again: not freed
    EXPECT_EQ(Args(pixmap)->surface, third);
    // Reading two pixels touches the image's memory, so a surface freed by the repeated call would
    // show up under a memory checker.
    EXPECT_EQ(PixelAt(third, 0, 0), PixelAt(third, 9, 9));

    // Key 0 means no key: it removes the surface's flag instead of making pixel value 0
    // transparent.
    wPixmap_SetColorKey(pixmap, 0);
    EXPECT_FALSE(third->flags & SDL_SRCCOLORKEY);
    wPixmap_SetAlpha(pixmap, 77);
    EXPECT_TRUE(Args(pixmap)->alpha == 77 && third->format->alpha == 77);

    // Embedded data.
    Uint16 data[4 + 6] = {0x2A00, 3, 2, 0, 1, 2, 3, 4, 5, 6};
    wPixmap_SetImageNTI(pixmap, data);
    ASSERT_TRUE(Args(pixmap)->surface->w == 3 && Args(pixmap)->surface->h == 2);
    // Only the first word differs from the accepted data, so that word alone decides the refusal.
    Uint16 notAnImage[4 + 6] = {0x1100, 3, 2, 0, 1, 2, 3, 4, 5, 6};
    SDL_Surface *nti = Args(pixmap)->surface;
    wPixmap_SetImageNTI(pixmap, notAnImage);
    EXPECT_EQ(Args(pixmap)->surface, nti);
    EXPECT_EQ(wPixmapNTI(notAnImage), nullptr);

    // Other kinds and null arguments are ignored.
    Widget *label = wLabel("L", 0);
    // The label ignores the surface and does not take it over, so it is still the test's to free
    // below.
    SDL_Surface *spare = Image(4, 4);
    wPixmap_SetImageSurface(label, spare);
    wPixmap_SetImageSurface(pixmap, nullptr);
    wPixmap_SetImageBMP(label, path.c_str());
    wPixmap_SetColorKey(label, 1);
    wPixmap_SetAlpha(nullptr, 1);
    EXPECT_EQ(Args(pixmap)->surface, nti);
    SDL_FreeSurface(spare);
    Dispose(label);
    Dispose(pixmap);
}

TEST_F(PixmapTest, AnImageSharedByTwoPixmapsAndABackgroundIsFreedOnce) {
    SDL_Surface *shared = Image(20, 20);
    Widget *a = wPixmapSurface(shared), *b = wPixmapSurface(shared);
    Widget *c = wPixmapSurface(Image(20, 20));
    ASSERT_TRUE(a && b && c);
    Widget *layout = KeepSizeLayout({a, b, c});
    layout->background = wBackgroundImage(shared, 5);
    EXPECT_EQ(RunScreen(layout, SCREEN_UP "enter"), 1);

    // Replaced while shown: the old image is freed at once, and taken out
    // of the registry first when it stood there, so it is not freed twice.
    SDL_Surface *again = Image(20, 20);
    Widget *d = wPixmapSurface(again);
    ASSERT_TRUE(d);
    Widget *second = KeepSizeLayout({d});
    wDrawConstruct(second, nullptr);
    ++again->refcount;  // the test's own reference shows the toolkit's free
    ASSERT_EQ(wAddSurfaceToConstruct(wGetConstruct(second), again), 1);
    wPixmap_SetImageSurface(d, Image(10, 10));
    EXPECT_EQ(again->refcount, 1);
    wCloseConstruct(second);
    EXPECT_EQ(again->refcount, 1);
    SDL_FreeSurface(again);

    // A client that keeps the image gets it back.
    SDL_Surface *mine = Image(8, 8);
    Widget *f = wPixmapSurface(mine);
    ASSERT_NE(f, nullptr);
    wSetFreedArgs(f, FREED_IMAGE);
    wPixmap_SetImageSurface(f, Image(4, 4));  // neither is freed...
    SDL_Surface *replacement = Args(f)->surface;
    Dispose(f);
    EXPECT_EQ(PixelAt(mine, 0, 0), PixelAt(mine, 7, 7));
    SDL_FreeSurface(mine);  // ...so both are the client's
    SDL_FreeSurface(replacement);
}

// A slideshow: every key the pixmap does not handle shows a new picture of
// the screen's size, through one of the setters.
struct Slideshow {
    static int swaps, registryFirst, registryMost;
    static void (*swap)(Widget *);
    static int OnKey(Widget *pixmap, int event) {
        if (event != EVENT_KEY) return 1;
        swap(pixmap);
        const int registered = wGetConstruct(pixmap)->surfaceCount;
        if (swaps++ == 0) registryFirst = registered;
        registryMost = std::max(registryMost, registered);
        return 1;
    }
};
int Slideshow::swaps, Slideshow::registryFirst, Slideshow::registryMost;
void (*Slideshow::swap)(Widget *);

TEST_F(PixmapTest, AScreenSwappingPicturesFreesEachReplacedOneAtOnce) {
    // A replaced picture is freed while the screen runs (the sanitizer build
    // reports any picture lost or freed twice), so 1,000 swaps leave the
    // construct's surface registry as it was after the first.
    TempFolder folder;
    static std::string path;
    path = folder / "slide.bmp";
    WriteBytes(path, BmpBytes(Shape(24, 320, 240)));
    struct Case {
        const char *name;
        void (*swap)(Widget *);
    } cases[] = {
        {"surface", [](Widget *w) { wPixmap_SetImageSurface(w, Image(320, 240)); }},
        {"BMP file", [](Widget *w) { wPixmap_SetImageBMP(w, path.c_str()); }},
    };
    std::string script = SCREEN_UP;
    for (int i = 0; i < 1000; ++i) script += "a ";
    script += "enter";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        wKeys_Reset();
        Slideshow::swaps = Slideshow::registryFirst = Slideshow::registryMost = 0;
        Slideshow::swap = c.swap;
        Widget *pixmap = wPixmapSurface(Image(320, 240));
        ASSERT_NE(pixmap, nullptr);
        wSetDynamism(pixmap, 1);
        wConnect(pixmap, Slideshow::OnKey);
        EXPECT_EQ(RunScreen(pixmap, script.c_str()), 1);
        EXPECT_EQ(Slideshow::swaps, 1000);
        EXPECT_EQ(Slideshow::registryMost, Slideshow::registryFirst);
    }
}

// ---- Scrolling ----

// A pixmap on its own screen (the root) of W x H at (x, y) showing an image of
// IW x IH whose columns and rows are told apart by their colour.
Widget *ScrollingPixmap(int IW, int IH, int x, int y, int W, int H) {
    SDL_Surface *image = NewSurface(IW, IH);
    for (int j = 0; j < IH; ++j)
        for (int i = 0; i < IW; ++i) {
            SDL_Rect px{static_cast<Sint16>(i), static_cast<Sint16>(j), 1, 1};
            // The masks keep each colour value within a byte, so columns 256 apart look alike:
            // column 300 has the same red as column 44.
            SDL_FillRect(image, &px, SDL_MapRGB(image->format, i & 255, j & 255, 77));
        }
    Widget *pixmap = wPixmapSurface(image);
    // The size is set after creation, which is what makes the widget smaller than its image. The
    // scroll range is then IW - W across and IH - H down.
    wSetPosition(pixmap, x, y, W, H);
    return pixmap;
}

// Calls `seen` with the scroll position at each flip while the pixmap lives
// (the screen also flips once more as it closes, after the pixmap is freed).
void WatchScroll(Widget *pixmap, std::function<void(int x, int y)> seen) {
    // The variable is static because the widget's custom data and the flip callback both use it
    // after this function has returned. There is one for the whole program, so only one pixmap can
    // be watched at a time.
    static PixmapArgs *live;
    live = Args(pixmap);
    // The widget's clean-up sets the pointer to null, which is how the flip after the pixmap's end
    // knows that there is nothing left to read.
    wSetCustomArgs(pixmap, &live, [](void *data) { *static_cast<PixmapArgs **>(data) = nullptr; });
    // The callback is copied, but the variables it captured by reference are not. A test must
    // therefore call WatchFlips(nullptr) before those variables go out of scope.
    WatchFlips([seen] {
        if (live) seen(live->scrollX, live->scrollY);
    });
}

TEST_F(PixmapTest, AnImageThatFitsHasNoBarsAndNoScrollMode) {
    Widget *pixmap = ScrollingPixmap(50, 40, 100, 80, 50, 40);
    ASSERT_NE(pixmap, nullptr);
    Widget *button = wButton("OK", 0);
    Widget *layout = KeepSizeLayout({pixmap, button});
    wDrawConstruct(layout, nullptr);
    EXPECT_EQ(pixmap->dynamism, 0) << "drawing leaves it passive";
    DrawScrollBars(pixmap);
    EXPECT_EQ(ImageMismatches(screen, Args(pixmap)->surface, pixmap->rect.x, pixmap->rect.y), 0)
        << "no bars drawn over it";
    wCloseConstruct(layout);

    // Made activable by the client, a click is its action, not a scroll.
    pixmap = ScrollingPixmap(50, 40, 100, 80, 50, 40);
    wSetDynamism(pixmap, 1);
    wConnect(pixmap, RecordEvent);
    wKeys_Reset();
    EXPECT_EQ(RunScreen(KeepSizeLayout({pixmap, wButton("OK", 0)}), SCREEN_UP "click enter"), 1);
    // Focus comes first, then one action for the click and one for Enter. A scroll would have
    // shown as EVENT_CHANGE.
    EXPECT_EQ(EventsOf(pixmap), (std::vector<int>{EVENT_FOCUS, EVENT_ACTION, EVENT_ACTION}));
}

TEST_F(PixmapTest, AWideImageShowsTheHorizontalBarOnly) {
    Widget *pixmap = ScrollingPixmap(640, 100, 60, 70, 200, 100);
    ASSERT_NE(pixmap, nullptr);
    wDrawConstruct(pixmap, nullptr);
    EXPECT_EQ(pixmap->dynamism, 1) << "an image larger than the widget makes it focusable";
    DrawScrollBars(pixmap);
    const Rgb track = ColourRgb(pixmap->construct->theme->boundsColor);
    // The widget covers 60 to 259 by 70 to 169. This strip lies in its bottom ten rows, from y
    // 160, and leaves out ten pixels at each end; the next one covers its right ten columns above
    // them.
    EXPECT_GT(ScreenInk(SDL_Rect{60 + 10, 70 + 90, 180, 7}, track).w, 0) << "bottom bar";
    EXPECT_EQ(ScreenInk(SDL_Rect{60 + 190, 70, 10, 90}, track).w, 0) << "no right bar";
    wCloseConstruct(pixmap);
}

struct ScrollCase {
    const char *name;
    int IW, IH, W, H;
    const char *key;
    bool horizontal;
    std::vector<int> positions;  // every position shown, in order
};

// Lists the positions of a scroll from 0 that stops exactly at the end: Steps(2, 15) gives 0, 2,
// and so on to 14, then 15 for the shortened last step.
std::vector<int> Steps(int step, int last) {
    std::vector<int> out;
    for (int p = 0; p < last; p += step) out.push_back(p);
    out.push_back(last);
    return out;
}

TEST_F(PixmapTest, AHeldArrowScrollsATenthOfTheImageAtMostThreeAndAtLeastOnePixelAPass) {
    // The step is a tenth of the image's size in whole pixels, held between 1 and 3: 640 gives 64
    // and so 3, 25 gives 2, 8 gives 0 and so 1, 12 gives 1. The last position is image minus
    // widget, such as 640 - 200 = 440.
    const ScrollCase cases[] = {
        {"640 x 100 in 200 x 100", 640, 100, 200, 100, "right", true, Steps(3, 440)},
        {"25 high", 30, 25, 30, 10, "down", false, Steps(2, 15)},
        {"8 high", 30, 8, 30, 4, "down", false, Steps(1, 4)},
        {"12 wide", 12, 8, 5, 8, "right", true, Steps(1, 7)},
    };
    for (const ScrollCase &c : cases) {
        wKeys_Reset();
        ClearEvents();
        Widget *pixmap = ScrollingPixmap(c.IW, c.IH, 10, 10, c.W, c.H);
        ASSERT_NE(pixmap, nullptr);
        std::vector<int> seen;
        WatchScroll(pixmap, [&](int x, int y) {
            const int p = c.horizontal ? x : y;
            // Several flips can show the same position, so only a change is added. The list then
            // compares with the expected steps whatever the number of flips.
            if (seen.empty() || seen.back() != p) seen.push_back(p);
        });
        // The arrow stays down for the whole wait, which must be long enough for the longest case:
        // 440 pixels in steps of 3 take 147 moves.
        const std::string script = std::string(SCREEN_UP "+") + c.key + " ~20000 -" + c.key + " enter";
        wConnect(pixmap, RecordEvent);
        EXPECT_EQ(RunScreen(pixmap, script.c_str()), 1) << c.name;
        WatchFlips(nullptr);
        EXPECT_EQ(seen, c.positions) << c.name;
        // Alone on its screen it scrolled at once; Enter ended the turn.
        EXPECT_EQ(EventsOf(pixmap).at(1), EVENT_CHANGE) << c.name;
    }
}

TEST_F(PixmapTest, ScrollingStaysInsideTheImageBothWays) {
    Widget *pixmap = ScrollingPixmap(60, 50, 10, 10, 40, 30);
    ASSERT_NE(pixmap, nullptr);
    // Starting at -1, outside the valid range, makes the test fail if no flip was ever watched.
    int lastX = -1, lastY = -1;
    WatchScroll(pixmap, [&](int x, int y) {
        lastX = x;
        lastY = y;
        // The limits are 60 - 40 = 20 across and 50 - 30 = 20 down. They are checked at every
        // flip, so a brief overshoot that is corrected later still fails.
        EXPECT_TRUE(lastX >= 0 && lastX <= 20 && lastY >= 0 && lastY <= 20);
    });
    EXPECT_EQ(RunScreen(pixmap, SCREEN_UP "+right +down ~3000 -right -down +up ~600 -up enter"), 1);
    WatchFlips(nullptr);
    EXPECT_EQ(lastX, 20);
    // Both axes reach 20 in the long hold; the shorter one upwards must then bring the vertical
    // position back from the end.
    EXPECT_LT(lastY, 20);
}

TEST_F(PixmapTest, ScrollingBackComesToTheImagesFirstColumnAndRow) {
    // 20 pixels of room each way in steps of 3: the last step back is cut to
    // what is left.
    Widget *pixmap = ScrollingPixmap(60, 50, 10, 10, 40, 30);
    ASSERT_NE(pixmap, nullptr);
    int lastX = -1, lastY = -1, mostX = -1, mostY = -1;
    WatchScroll(pixmap, [&](int x, int y) {
        lastX = x;
        lastY = y;
        mostX = std::max(mostX, x);
        mostY = std::max(mostY, y);
    });
    EXPECT_EQ(RunScreen(pixmap, SCREEN_UP "+right +down ~3000 -right -down +left +up ~3000 -left -up enter"), 1);
    WatchFlips(nullptr);
    EXPECT_EQ(mostX, 20);
    EXPECT_EQ(mostY, 20);
    EXPECT_EQ(lastX, 0);
    EXPECT_EQ(lastY, 0);
}

// Scrolled, the widget shows the image part at the scroll position in the
// whole of its inside, down to the last row above the focus frame (a tall
// image has no bar along the bottom).
TEST_F(PixmapTest, AScrolledImageFillsTheInsideToItsLastRow) {
    Widget *pixmap = ScrollingPixmap(100, 300, 10, 10, 100, 80);
    ASSERT_NE(pixmap, nullptr);
    int scrollY = -1;
    WatchScroll(pixmap, [&](int, int y) { scrollY = y; });
    const std::string moved = ShotFile("pixmap_scrolled");
    EXPECT_EQ(RunScreen(pixmap, (SCREEN_UP "+down ~30 -down ~50 shot:" + moved + " enter").c_str()), 1);
    WatchFlips(nullptr);
    ASSERT_GT(scrollY, 0);
    SDL_Surface *shot = LoadShot(moved);
    ASSERT_NE(shot, nullptr);
    remove(moved.c_str());
    // The image's pixel (i, j) is (i, j, 77); the inside runs from (12, 12)
    // to (107, 87), the vertical bar along its right side.
    int wrong = 0;
    for (int y = 12; y < 88; ++y)
        for (int x = 12; x < 90; ++x)
            wrong += PixelAt(shot, x, y) != Stored(x - 10, (y - 10 + scrollY) & 255, 77);
    EXPECT_EQ(wrong, 0);
    SDL_FreeSurface(shot);
}

TEST_F(PixmapTest, AloneOnItsScreenItStartsScrollingAndEnterEndsTheScreen) {
    Widget *pixmap = ScrollingPixmap(300, 200, 10, 10, 100, 100);
    ASSERT_NE(pixmap, nullptr);
    Widget *layout = KeepSizeLayout({pixmap});
    wConnect(pixmap, RecordEvent);
    EXPECT_EQ(RunScreen(layout, SCREEN_UP "enter"), 1);
    // There is no EVENT_ACTION: the pixmap was already scrolling, so Enter ended the turn and the
    // screen without counting as its action.
    EXPECT_EQ(EventsOf(pixmap), (std::vector<int>{EVENT_FOCUS, EVENT_CHANGE}));
}

TEST_F(PixmapTest, IdleEnterIsTheActionUnlessInsideADialog) {
    for (int answer : {1, 0}) {
        ClearEvents();
        wKeys_Reset();
        Widget *pixmap = ScrollingPixmap(300, 200, 10, 10, 100, 80);
        // The button keeps the pixmap from being alone on the screen, so it waits in its idle turn
        // instead of scrolling at once.
        Widget *layout = KeepSizeLayout({pixmap, wButton("OK", 0)});
        wConnect(pixmap, RecordEvent);
        // The callback's answer to the action becomes the screen's result, so both values are
        // tried: 1 and 0 must each come back from RunScreen.
        AnswerNext(EVENT_ACTION, answer);
        EXPECT_EQ(RunScreen(layout, SCREEN_UP "enter"), answer);
        EXPECT_EQ(EventsOf(pixmap), (std::vector<int>{EVENT_FOCUS, EVENT_ACTION})) << answer;
    }
    ClearEvents();
    wKeys_Reset();
    Widget *pixmap = ScrollingPixmap(300, 200, 10, 10, 100, 80);
    Widget *dialog = wDialog2("T", "OK", "Cancel");
    ASSERT_NE(dialog, nullptr);
    // The inner layout also has a second widget, so the pixmap is idle here too and the dialog is
    // the one difference from the loop above.
    ASSERT_EQ(wAddWidget(dialog, KeepSizeLayout({pixmap, wButton("B", 0)})), 1);
    wConnect(pixmap, RecordEvent);
    EXPECT_EQ(RunScreen(dialog, SCREEN_UP "enter"), 1);
    for (int event : EventsOf(pixmap)) EXPECT_NE(event, EVENT_ACTION);
}

TEST_F(PixmapTest, ClickScrollsAndClickOrEscGoBackToTheIdleTurn) {
    Widget *pixmap = ScrollingPixmap(300, 200, 10, 10, 100, 80);
    Widget *layout = KeepSizeLayout({pixmap, wButton("OK", 0)});
    wConnect(pixmap, RecordEvent);
    int lastX = 0;
    WatchScroll(pixmap, [&](int x, int) { lastX = x; });
    EXPECT_EQ(RunScreen(layout, SCREEN_UP "click right@40 click click esc click a enter enter"), 1);
    WatchFlips(nullptr);
    EXPECT_GT(lastX, 0);
    // Into the scroll mode, out with click; in again, out with Esc (the screen
    // goes on); in again, a key it does not handle, out with Enter; the next
    // Enter ends the idle turn and is the pixmap's action.
    // The scroll mode polls without waiting for releases: a held key is
    // unhandled again at each pass.
    std::vector<int> events = EventsOf(pixmap);
    // Only neighbouring EVENT_KEY entries are merged: KEY, KEY, ACTION becomes KEY, ACTION. A
    // repeated EVENT_CHANGE is kept, so entering the scroll mode once too often would still fail
    // the comparison.
    events.erase(std::unique(events.begin(), events.end(),
                             [](int a, int b) { return a == EVENT_KEY && b == EVENT_KEY; }),
                 events.end());
    EXPECT_EQ(events, (std::vector<int>{EVENT_FOCUS, EVENT_CHANGE, EVENT_CHANGE, EVENT_CHANGE,
                                        EVENT_KEY, EVENT_ACTION}));
}

TEST_F(PixmapTest, AScrollPositionSetAnywhereByTheClientNeverOverflows) {
    // The sanitizer build stops at any signed overflow. The scroll mode is
    // entered, a key it does not handle redraws the window, and it is left:
    // each works from the position the client set.
    const int positions[][2] = {{INT_MAX, INT_MAX}, {INT_MAX - 1, 5}, {INT_MIN, INT_MIN}, {3, INT_MAX - 2}};
    for (const auto &p : positions) {
        SCOPED_TRACE(std::to_string(p[0]) + ", " + std::to_string(p[1]));
        wKeys_Reset();
        Widget *pixmap = ScrollingPixmap(60, 50, 10, 10, 40, 30);
        ASSERT_NE(pixmap, nullptr);
        Args(pixmap)->scrollX = p[0];
        Args(pixmap)->scrollY = p[1];
        Widget *layout = KeepSizeLayout({pixmap, wButton("OK", 0)});
        EXPECT_EQ(RunScreen(layout, SCREEN_UP "click a left up click enter"), 1);
    }
}

// Each step of a turn is on the display before the next key: the shade and
// its bars when the focus arrives, after a key the pixmap does not handle,
// the scroll mode after the click and after a move, the shade once it is
// left (a shot fails on whatever was drawn and never presented).
TEST_F(PixmapTest, EachStepOfTheTurnIsPresentedBeforeTheNextKey) {
    Widget *pixmap = ScrollingPixmap(300, 200, 10, 10, 100, 80);
    ASSERT_NE(pixmap, nullptr);
    Widget *layout = KeepSizeLayout({pixmap, wButton("OK", 0)});
    static SDL_Rect at;
    wConnect(pixmap, [](Widget *widget, int event) {
        at = widget->rect;
        return RecordEvent(widget, event);
    });
    const char *names[] = {"pixmap_focus", "pixmap_scroll", "pixmap_moved", "pixmap_left", "pixmap_unhandled"};
    std::string files[5];
    for (int i = 0; i < 5; ++i) files[i] = ShotFile(names[i]);
    const std::string script = SCREEN_UP "shot:" + files[0] + " click ~50 shot:" + files[1] +
                               " +right ~30 -right ~50 shot:" + files[2] + " +click ~50 shot:" +
                               files[3] + " -click +a ~50 shot:" + files[4] + " -a ~50 enter";
    EXPECT_EQ(RunScreen(layout, script.c_str()), 1);
    SDL_Surface *shots[5];
    for (int i = 0; i < 5; ++i) {
        shots[i] = LoadShot(files[i]);
        ASSERT_NE(shots[i], nullptr) << names[i];
        remove(files[i].c_str());
    }
    // The widget: its bars at half strength when the focus arrives, at full
    // strength in the scroll mode, the image moved after the arrow, the bars
    // dimmed once the mode is left and at full strength again after a key
    // the pixmap does not handle.
    auto same = [&](int a, int b) {
        for (int y = at.y; y < at.y + at.h; ++y)
            for (int x = at.x; x < at.x + at.w; ++x)
                if (PixelAt(shots[a], x, y) != PixelAt(shots[b], x, y)) return false;
        return true;
    };
    for (int i = 1; i < 5; ++i) EXPECT_FALSE(same(i - 1, i)) << names[i];
    for (SDL_Surface *shot : shots) SDL_FreeSurface(shot);
}

TEST_F(PixmapTest, ATinyWidgetOverALargeImageScrollsWithoutAShade) {
    // These sides are smaller than the ten-pixel strips in which the bar test looks for its bars,
    // so sizes derived from the widget come close to or below 0. The screen must still run and end
    // normally.
    for (int side : {1, 3, 4}) {
        wKeys_Reset();
        Widget *pixmap = ScrollingPixmap(40, 40, 10, 10, side, side);
        ASSERT_NE(pixmap, nullptr);
        EXPECT_EQ(RunScreen(pixmap, SCREEN_UP "right down enter"), 1) << side;
    }
}

TEST_F(PixmapTest, ConstructorsOutOfMemoryGiveNullAndKeepNothing) {
    TempFolder folder;
    const std::string path = folder / "walk.bmp";
    WriteBytes(path, BmpBytes(Shape(24, 4, 4)));
    Uint16 data[4 + 4] = {0x2A00, 2, 2, 0, 1, 2, 3, 4};
    // One surface serves every attempt, so no failed or successful attempt may free it. It is
    // released once, after the walk.
    SDL_Surface *callers = Image(6, 6);
    struct Case {
        const char *name;
        std::function<Widget *()> make;
        // Marks the constructor that is given the test's own surface. The other three make their
        // image themselves, and it goes with the widget.
        bool ownsOnFailure;  // the surface stays the caller's when it fails
    } cases[] = {
        {"CreatePixmap", [] { return CreatePixmap(); }, false},
        {"wPixmapSurface", [&] { return wPixmapSurface(callers); }, true},
        {"wExPixmapBMP", [&] { return wExPixmapBMP(path.c_str(), 1, 9); }, false},
        {"wExPixmapNTI", [&] { return wExPixmapNTI(data, 1, 9); }, false},
    };
    for (const Case &c : cases) {
        Widget *made = nullptr;
        WalkAllocationFailures(
            [&](long failing) {
                made = c.make();
                // Null is demanded only when an allocation really failed in this attempt; an
                // attempt that met no failure may return a complete widget.
                if (padkit_AllocationFailed()) {
                    EXPECT_EQ(made, nullptr) << c.name << ", allocation " << failing;
                }
            },
            [&](long) {
                // A pixmap that was made would free the shared surface on disposal, so the flag
                // must be set first.
                if (made && c.ownsOnFailure) wSetFreedArgs(made, FREED_IMAGE);
                Dispose(made);
                // Clearing the pointer keeps a widget already disposed of from being disposed of
                // again.
                made = nullptr;
            });
    }
    SDL_FreeSurface(callers);
}

}  // namespace
