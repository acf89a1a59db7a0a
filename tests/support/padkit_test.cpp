/*
 * Runs widget screens on SDL's dummy display and lets a test inspect pixels, flips, events and
 * allocation failures. Its own SDL_Flip, SDL_SetVideoMode and SDL_SaveBMP_RW stand in front of
 * SDL's and keep a copy of the picture last presented, which screenshots and PresentedPixel read.
 * Callbacks that use RecordEvent append to one shared log and take their answers from queues
 * filled by AnswerNext. The allocation walks repeat an action with a later allocation failing each
 * time, until the failure is no longer reached. This state is global to the program, so
 * ScreenTest::SetUp resets it before a test uses it.
 */
#include "support/padkit_test.h"

#include <dirent.h>
#include <dlfcn.h>
#include <ftw.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>

#include "padkit/platform.h"

std::ostream &operator<<(std::ostream &out, const Rgb &c) {
    return out << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// Unpacks a pixel value in the screen's format, so a video mode must be set first.
Rgb ColourRgb(Uint32 colour) {
    Uint8 r, g, b;
    SDL_GetRGB(colour, SDL_GetVideoSurface()->format, &r, &g, &b);
    return {r, g, b};
}

Rgb PixelAt(SDL_Surface *surface, int x, int y) {
    // The answer -1, -1, -1 equals no real colour, so a missing surface or a point off its edge
    // never matches an expected one.
    if (!surface || x < 0 || y < 0 || x >= surface->w || y >= surface->h) return {-1, -1, -1};
    SDL_LockSurface(surface);
    // Rows are pitch bytes apart, which can be more than width times pixel size.
    const Uint8 *row = static_cast<const Uint8 *>(surface->pixels) + y * surface->pitch;
    Uint32 pixel = 0;
    switch (surface->format->BytesPerPixel) {
    case 1: pixel = row[x]; break;
    case 2: pixel = reinterpret_cast<const Uint16 *>(row)[x]; break;
    case 3: {  // a BMP read back with SDL_LoadBMP is 24-bit
        const Uint8 *p = row + 3 * x;
        // On a little-endian machine the bytes 0x10, 0x20, 0x30 give 0x302010, the value SDL's
        // masks for the format expect.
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

// A screen with few bits per channel cannot hold every colour; packing and unpacking gives the
// value a pixel read will return, fit for an exact comparison.
Rgb Stored(int r, int g, int b) {
    return ColourRgb(SDL_MapRGB(SDL_GetVideoSurface()->format, r, g, b));
}

namespace {
// Flips made before the running test began.
unsigned long flipsBefore = 0;
std::function<void()> flipWatcher;
// A copy of the picture the display shows: the surface last flipped, or the
// screen as the test found it before its first flip.
SDL_Surface *shown = nullptr;
// Run once after the next shot is saved.
std::function<void()> shotHook;

// The copy is owned here and replaced each time; passing null just drops it.
void KeepShown(SDL_Surface *surface) {
    if (shown) SDL_FreeSurface(shown);
    shown = surface ? SDL_ConvertSurface(surface, surface->format, SDL_SWSURFACE) : nullptr;
}

bool SameSize(SDL_Surface *a, SDL_Surface *b) {
    return a && b && a->w == b->w && a->h == b->h &&
           a->format->BitsPerPixel == b->format->BitsPerPixel;
}

// Whether two surfaces of one size hold the same pixels.
bool SamePixels(SDL_Surface *a, SDL_Surface *b) {
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x)
            if (PixelAt(a, x, y) != PixelAt(b, x, y)) return false;
    return true;
}
}  // namespace

// Every flip reaches this definition on its way to SDL (a program's own
// symbol comes before the shared library's): the test's watcher sees it, and
// the picture it shows is kept.
extern "C" int SDL_Flip(SDL_Surface *surface) {
    // The watcher runs before the real flip, so what it draws on the surface is still presented,
    // while the kept copy holds the previous picture.
    if (flipWatcher) flipWatcher();
    using FlipFunction = int (*)(SDL_Surface *);
    // RTLD_NEXT finds the definition after this one; a plain call by name would come back here
    // without end.
    static FlipFunction real = reinterpret_cast<FlipFunction>(dlsym(RTLD_NEXT, "SDL_Flip"));
    const int done = real ? real(surface) : -1;
    // Only a flip that SDL reports as done (0) changes what counts as presented.
    if (done == 0) KeepShown(surface);
    return done;
}

// A new video mode shows its fresh surface.
extern "C" SDL_Surface *SDL_SetVideoMode(int width, int height, int bpp, Uint32 flags) {
    using ModeFunction = SDL_Surface *(*)(int, int, int, Uint32);
    static ModeFunction real = reinterpret_cast<ModeFunction>(dlsym(RTLD_NEXT, "SDL_SetVideoMode"));
    SDL_Surface *surface = real ? real(width, height, bpp, flags) : nullptr;
    KeepShown(surface);
    return surface;
}

// A shot of the toolkit's screen (the key script's shot:) saves what the
// display shows, which is what the user would see at that key. A screen
// that differs from it holds a drawing that was never presented: the test
// fails there.
extern "C" int SDL_SaveBMP_RW(SDL_Surface *surface, SDL_RWops *dst, int freedst) {
    using SaveFunction = int (*)(SDL_Surface *, SDL_RWops *, int);
    static SaveFunction real = reinterpret_cast<SaveFunction>(dlsym(RTLD_NEXT, "SDL_SaveBMP_RW"));
    if (!real) return -1;
    // Other surfaces are saved as they are. The size check also guards SamePixels, which takes its
    // bounds from the first surface alone.
    const bool screenShot = surface && surface == wPlatform_Screen() && SameSize(surface, shown);
    if (screenShot && !SamePixels(surface, shown))
        ADD_FAILURE() << "a shot found a drawing on the screen that was never presented";
    const int saved = real(screenShot ? shown : surface, dst, freedst);
    if (shotHook) {
        // The hook is moved out and cleared before it runs, so it fires once and may itself call
        // AfterNextShot without its new hook being wiped.
        std::function<void()> hook = std::move(shotHook);
        shotHook = nullptr;
        hook();
    }
    return saved;
}

void AfterNextShot(std::function<void()> hook) { shotHook = std::move(hook); }

SDL_Surface *PresentedScreen() { return shown; }

Rgb PresentedPixel(int x, int y) { return PixelAt(shown, x, y); }

long FlipCount() { return static_cast<long>(padkit_PresentCount() - flipsBefore); }

void WatchFlips(std::function<void()> watcher) { flipWatcher = std::move(watcher); }

void ScreenTest::SetUp() {
    // SDL reads the driver's name when video starts, so this must come before wInitSDL.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    flipsBefore = padkit_PresentCount();
    flipWatcher = nullptr;
    shotHook = nullptr;
    wKeys_Reset();
    wKeys_SetHardware(1, 1);
    ClearEvents();
    padkit_FailAllocation(0);
    screen = wInitSDL();
    ASSERT_NE(screen, nullptr);
}

void ScreenTest::TearDown() {
    // The copy is released while SDL is still up, and the next test cannot inherit this one's
    // picture.
    KeepShown(nullptr);
    padkit_FailAllocation(0);
    SDL_Quit();
    wKeys_Reset();
    ClearEvents();
}

int RunScreen(Widget *root, const char *script, Theme *theme) {
    // A null script loads nothing and leaves the keypad's state as the caller set it.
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
    // Queued answers are used up in order, separately for each event: after AnswerNext(e, 0) and
    // AnswerNext(e, 2), three events e get 0, 2 and then the default 1.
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

// If an attempt makes three allocations, runs 1 to 3 each lose one, run 4 never reaches its
// failure, and the walk returns 3. The attempt must therefore start from the same state each time,
// and the upper bound stops one that never settles.
long WalkAllocationFailures(const std::function<void(long failing)> &attempt,
                            const std::function<void(long failing)> &cleanup) {
    for (long n = 1; n < 100000; ++n) {
        padkit_FailAllocation(n);
        attempt(n);
        // Both results are read before cleanup, and the failure is disarmed first, because in the
        // last run it is still pending and could strike the cleanup instead.
        bool reached = padkit_AllocationFailed();
        long made = padkit_AllocationCount();
        padkit_FailAllocation(0);
        cleanup(n);
        if (!reached) return made;
    }
    ADD_FAILURE() << "allocation walk did not end";
    return -1;
}

// A widget that never ran has no construct, so it is given one for wCloseConstruct to close. Null
// is accepted, which WalkConstructor relies on after a failed make.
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
            // A constructor that loses any allocation must return null, not a half-built widget.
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
        // Read once per text, outside the walk: a failed set may leave either the old text or the
        // whole new one, but nothing in between.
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
            // The right and bottom edges are exclusive: x = 10 with w = 5 covers 10 to 14.
            const bool inside = x >= rect.x && x < rect.x + rect.w && y >= rect.y && y < rect.y + rect.h;
            if (!inside && !(ScreenPixel(x, y) == ground)) ++count;
        }
    return count;
}

long InkOutsideWidget(Widget *root, Rgb ground, long *afterClose) {
    SDL_Surface *video = SDL_GetVideoSurface();
    SDL_FillRect(video, nullptr, SDL_MapRGB(video->format, ground.r, ground.g, ground.b));
    // Read back so that later comparisons use the colour as the screen stores it, which may differ
    // from the one asked for.
    ground = ScreenPixel(0, 0);
    const SDL_Rect rect = root->rect;
    wDrawConstruct(root, nullptr);
    if (root->drawFn) root->drawFn(root);
    const long outside = PixelsOutside(rect, ground);
    wCloseConstruct(root);
    // An empty rectangle has no inside, so this counts leftover pixels over the whole screen.
    if (afterClose) *afterClose = PixelsOutside(SDL_Rect{0, 0, 0, 0}, ground);
    return outside;
}

long WalkCloseFailures(const std::function<Widget *()> &build, bool draw,
                       const std::function<void(long failing)> &check) {
    long clean = -1;
    // The first pass fails a single allocation, the second fails the n-th and those after it. Each
    // run closes a freshly built tree, and the count returned comes from the second pass.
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
    // Zero keeps nftw going, so one entry that cannot be removed does not stop the rest.
    return 0;
}
}  // namespace

TempFolder::TempFolder(const char *prefix) {
    std::string pattern = std::string("/tmp/") + prefix + "-XXXXXX";
    // mkdtemp writes the final name over the X's, so it needs a writable, terminated buffer.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (mkdtemp(name.data())) root_ = name.data();
}

void TempFolder::Keep() { root_.clear(); }

TempFolder::~TempFolder() {
    if (!root_.empty()) RemoveTree(root_);
}

int RemoveTree(const std::string &path) {
    struct stat info;
    if (lstat(path.c_str(), &info) != 0) return 0;
    // FTW_DEPTH visits a folder after its contents, since remove needs it empty; FTW_PHYS removes
    // links without following them. The lstat afterwards decides the result, and a path that was
    // already absent counts as success.
    nftw(path.c_str(), RemoveOne, 16, FTW_DEPTH | FTW_PHYS);
    return lstat(path.c_str(), &info) == 0 ? -1 : 0;
}

namespace {
// The program's folder of shots, removed when the program that made it ends
// (a forked child that exits leaves it to its parent).
struct ShotFolder {
    TempFolder folder{"padkit-shots"};
    pid_t maker = getpid();
    ~ShotFolder() {
        // This body runs before the folder member's destructor, which then finds an empty root and
        // removes nothing.
        if (getpid() != maker) folder.Keep();
    }
};
}  // namespace

std::string ShotPath(const std::string &name) {
    static ShotFolder shots;
    EXPECT_FALSE(shots.folder.root().empty()) << "no folder for shots";
    return shots.folder / (name + ".bmp");
}

int OpenDescriptors() {
    DIR *listing = opendir("/proc/self/fd");
    if (!listing) return -1;
    int count = 0;
    while (const dirent *entry = readdir(listing))
        if (entry->d_name[0] != '.') ++count;
    closedir(listing);
    // The listing's own descriptor is left out: with 0, 1 and 2 open it sees four entries and
    // returns 3.
    return count - 1;
}

std::string ScriptWithShots(const char *keys, const char *name, std::vector<std::string> *shots) {
    std::string script;
    for (const char *k = keys; *k; ++k) {
        if (*k != '|') {
            script += *k;
            continue;
        }
        // Numbers follow the size of the list, so a second call with the same list goes on
        // counting: with two paths already in it, the next shot is name2. No spaces are added, so
        // keys must separate the tokens itself.
        shots->push_back(ShotPath(name + std::to_string(shots->size())));
        script += "shot:" + shots->back();
    }
    return script;
}

void PushKey(bool down, SDLKey key) {
    SDL_Event event;
    memset(&event, 0, sizeof event);
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
}

void Touch(const std::string &path) {
    // Mode "wb" also empties a file that already exists.
    FILE *file = fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr) << path;
    fclose(file);
}

void MakeFolder(const std::string &path) { ASSERT_EQ(mkdir(path.c_str(), 0755), 0) << path; }
