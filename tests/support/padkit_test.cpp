#include "support/padkit_test.h"

#include <dlfcn.h>
#include <ftw.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <map>

std::ostream &operator<<(std::ostream &out, const Rgb &c) {
    return out << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")";
}

Rgb ColourRgb(Uint32 colour) {
    Uint8 r, g, b;
    SDL_GetRGB(colour, SDL_GetVideoSurface()->format, &r, &g, &b);
    return {r, g, b};
}

Rgb PixelAt(SDL_Surface *surface, int x, int y) {
    if (!surface || x < 0 || y < 0 || x >= surface->w || y >= surface->h) return {-1, -1, -1};
    SDL_LockSurface(surface);
    const Uint8 *row = static_cast<const Uint8 *>(surface->pixels) + y * surface->pitch;
    Uint32 pixel = 0;
    switch (surface->format->BytesPerPixel) {
    case 1: pixel = row[x]; break;
    case 2: pixel = reinterpret_cast<const Uint16 *>(row)[x]; break;
    case 3: {  // a BMP read back with SDL_LoadBMP is 24-bit
        const Uint8 *p = row + 3 * x;
        pixel = SDL_BYTEORDER == SDL_LIL_ENDIAN ? (p[0] | p[1] << 8 | p[2] << 16)
                                                : (p[2] | p[1] << 8 | p[0] << 16);
        break;
    }
    case 4: pixel = reinterpret_cast<const Uint32 *>(row)[x]; break;
    default: break;
    }
    SDL_UnlockSurface(surface);
    Uint8 r, g, b;
    SDL_GetRGB(pixel, surface->format, &r, &g, &b);
    return {r, g, b};
}

Rgb ScreenPixel(int x, int y) { return PixelAt(SDL_GetVideoSurface(), x, y); }

Rgb Stored(int r, int g, int b) {
    return ColourRgb(SDL_MapRGB(SDL_GetVideoSurface()->format, r, g, b));
}

namespace {
// Flips made before the running test began.
unsigned long flipsBefore = 0;
std::function<void()> flipWatcher;
}  // namespace

// Every flip reaches this definition on its way to SDL (a program's own
// symbol comes before the shared library's): the test's watcher sees it.
extern "C" int SDL_Flip(SDL_Surface *surface) {
    if (flipWatcher) flipWatcher();
    using FlipFunction = int (*)(SDL_Surface *);
    static FlipFunction real = reinterpret_cast<FlipFunction>(dlsym(RTLD_NEXT, "SDL_Flip"));
    return real ? real(surface) : -1;
}

long FlipCount() { return static_cast<long>(padkit_PresentCount() - flipsBefore); }

void WatchFlips(std::function<void()> watcher) { flipWatcher = std::move(watcher); }

void ScreenTest::SetUp() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    flipsBefore = padkit_PresentCount();
    flipWatcher = nullptr;
    wKeys_Reset();
    wKeys_SetHardware(1, 1);
    ClearEvents();
    padkit_FailAllocation(0);
    screen = wInitSDL();
    ASSERT_NE(screen, nullptr);
}

void ScreenTest::TearDown() {
    padkit_FailAllocation(0);
    SDL_Quit();
    wKeys_Reset();
    ClearEvents();
}

int RunScreen(Widget *root, const char *script, Theme *theme) {
    if (script) {
        EXPECT_EQ(wKeys_Script(script), 1) << "bad script: " << script;
    }
    return wExecConstruct(root, theme);
}

namespace {
std::vector<RecordedEvent> recorded;
std::map<int, std::vector<int>> answers;
}  // namespace

int RecordEvent(Widget *widget, int event) {
    recorded.push_back({widget, event});
    auto it = answers.find(event);
    if (it != answers.end() && !it->second.empty()) {
        int value = it->second.front();
        it->second.erase(it->second.begin());
        return value;
    }
    return 1;
}

const std::vector<RecordedEvent> &RecordedEvents() { return recorded; }

std::vector<int> EventsOf(Widget *widget) {
    std::vector<int> out;
    for (const auto &e : recorded)
        if (e.widget == widget) out.push_back(e.event);
    return out;
}

void ClearEvents() {
    recorded.clear();
    answers.clear();
}

void AnswerNext(int event, int value) { answers[event].push_back(value); }

long WalkAllocationFailures(const std::function<void(long failing)> &attempt) {
    return WalkAllocationFailures(attempt, [](long) {});
}

long WalkAllocationFailures(const std::function<void(long failing)> &attempt,
                            const std::function<void(long failing)> &cleanup) {
    for (long n = 1; n < 100000; ++n) {
        padkit_FailAllocation(n);
        attempt(n);
        bool reached = padkit_AllocationFailed();
        long made = padkit_AllocationCount();
        padkit_FailAllocation(0);
        cleanup(n);
        if (!reached) return made;
    }
    ADD_FAILURE() << "allocation walk did not end";
    return -1;
}

void Dispose(Widget *root) {
    if (!root) return;
    Construct *construct = wNewConstruct(root);
    ASSERT_NE(construct, nullptr);
    wConstruct_DontSaveImage(construct);
    wCloseConstruct(root);
}

long WalkConstructor(const std::function<Widget *()> &make) {
    Widget *made = nullptr;
    return WalkAllocationFailures(
        [&](long failing) {
            made = make();
            if (padkit_AllocationFailed()) {
                EXPECT_EQ(made, nullptr) << "failing " << failing;
            } else {
                EXPECT_NE(made, nullptr);
            }
        },
        [&](long) {
            Dispose(made);
            made = nullptr;
        });
}

void WalkTextSetter(Widget *widget, const std::function<void(Widget *, const char *)> &set,
                    const std::function<std::string(Widget *)> &read) {
    for (const char *text : {"first replacement", "second", ""}) {
        const std::string before = read(widget);
        WalkAllocationFailures([&](long failing) {
            set(widget, text);
            const std::string now = read(widget);
            if (padkit_AllocationFailed()) {
                EXPECT_TRUE(now == before || now == text) << "failing " << failing << ": " << now;
            } else {
                EXPECT_EQ(now, text);
            }
        });
    }
}

long PixelsOutside(SDL_Rect rect, Rgb ground) {
    long count = 0;
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) {
            const bool inside = x >= rect.x && x < rect.x + rect.w && y >= rect.y && y < rect.y + rect.h;
            if (!inside && !(ScreenPixel(x, y) == ground)) ++count;
        }
    return count;
}

long InkOutsideWidget(Widget *root, Rgb ground, long *afterClose) {
    SDL_Surface *video = SDL_GetVideoSurface();
    SDL_FillRect(video, nullptr, SDL_MapRGB(video->format, ground.r, ground.g, ground.b));
    ground = ScreenPixel(0, 0);
    const SDL_Rect rect = root->rect;
    wDrawConstruct(root, nullptr);
    if (root->drawFn) root->drawFn(root);
    const long outside = PixelsOutside(rect, ground);
    wCloseConstruct(root);
    if (afterClose) *afterClose = PixelsOutside(SDL_Rect{0, 0, 0, 0}, ground);
    return outside;
}

long WalkCloseFailures(const std::function<Widget *()> &build, bool draw,
                       const std::function<void(long failing)> &check) {
    long clean = -1;
    for (bool forGood : {false, true}) {
        for (long n = 1;; ++n) {
            if (n >= 100000) {
                ADD_FAILURE() << "close walk did not end";
                return -1;
            }
            Widget *root = build();
            if (!root) {
                ADD_FAILURE() << "the tree could not be built";
                return -1;
            }
            if (draw)
                wDrawConstruct(root, nullptr);
            else
                wNewConstruct(root);
            if (forGood)
                padkit_FailAllocationsFrom(n);
            else
                padkit_FailAllocation(n);
            wCloseConstruct(root);
            const bool reached = padkit_AllocationFailed();
            const long made = padkit_AllocationCount();
            padkit_FailAllocation(0);
            check(n);
            if (!reached) {
                clean = made;
                break;
            }
        }
    }
    return clean;
}

namespace {
int RemoveOne(const char *path, const struct stat *, int, struct FTW *) {
    remove(path);
    return 0;
}
}  // namespace

TempFolder::TempFolder(const char *prefix) {
    std::string pattern = std::string("/tmp/") + prefix + "-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (mkdtemp(name.data())) root_ = name.data();
}

TempFolder::~TempFolder() {
    if (!root_.empty()) RemoveTree(root_);
}

int RemoveTree(const std::string &path) {
    struct stat info;
    if (lstat(path.c_str(), &info) != 0) return 0;
    nftw(path.c_str(), RemoveOne, 16, FTW_DEPTH | FTW_PHYS);
    return lstat(path.c_str(), &info) == 0 ? -1 : 0;
}

void Touch(const std::string &path) {
    FILE *file = fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr) << path;
    fclose(file);
}

void MakeFolder(const std::string &path) { ASSERT_EQ(mkdir(path.c_str(), 0755), 0) << path; }
