// Shared helpers for the toolkit's tests: a dummy 16-bit screen, scripted
// screens, pixel reads and a recorder of callback events.
#ifndef PADKIT_TEST_SUPPORT_H
#define PADKIT_TEST_SUPPORT_H

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "padkit.h"
#include "base/alloc.h"
#include "padkit/keyscript.h"
#include "core/present.h"

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb &o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Rgb &o) const { return !(*this == o); }
};
std::ostream &operator<<(std::ostream &out, const Rgb &c);

// Components of a colour of the video surface's format.
Rgb ColourRgb(Uint32 colour);
// Pixel of a surface as components; {-1,-1,-1} outside the surface.
Rgb PixelAt(SDL_Surface *surface, int x, int y);
// Pixel of the video surface.
Rgb ScreenPixel(int x, int y);
// What (r, g, b) becomes once stored in the video surface (RGB565 rounding).
Rgb Stored(int r, int g, int b);

// Every test starts on a fresh dummy 320 x 240 screen of 16 bits, with a
// colour touchpad keypad and an empty key script.
class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    SDL_Surface *screen = nullptr;
};

// Appends `script` to the keypad and runs the construct of `root` to its end
// (wExecConstruct); returns the activation result.
int RunScreen(Widget *root, const char *script, Theme *theme = nullptr);

// Callback that records (widget, event) and answers 1, or the answer queued
// for that event with AnswerNext.
int RecordEvent(Widget *widget, int event);
struct RecordedEvent {
    Widget *widget;
    int event;
};
const std::vector<RecordedEvent> &RecordedEvents();
// Events recorded for one widget, in order.
std::vector<int> EventsOf(Widget *widget);
void ClearEvents();
// The next time `event` reaches RecordEvent it answers `value`.
void AnswerNext(int event, int value);

// Runs `attempt` with allocation 1, 2, 3 ... failing, until a run in which
// the armed failure was not reached. `attempt` receives the failing number
// and checks its own results; returns how many allocations a clean run made.
long WalkAllocationFailures(const std::function<void(long failing)> &attempt);
// The same, with `cleanup` run after each attempt once the failure has been
// disarmed: for releasing what the attempt made without failing in turn.
long WalkAllocationFailures(const std::function<void(long failing)> &attempt,
                            const std::function<void(long failing)> &cleanup);

// Frees a widget tree that was never run: gives its root a construct (which
// neither restores nor flips the screen) and closes it.
void Dispose(Widget *root);

// Walks every allocation of `make`: a run that fails gives null, a run that
// does not gives a widget; each is freed with Dispose, so the sanitizer
// build reports whatever a failing run kept. Returns the clean run's count.
long WalkConstructor(const std::function<Widget *()> &make);

// Walks every allocation of a setter that copies a text, for a few texts:
// after each run the widget shows either the old text or the new one, as
// `read` gives it.
void WalkTextSetter(Widget *widget, const std::function<void(Widget *, const char *)> &set,
                    const std::function<std::string(Widget *)> &read);

// Walks the allocations of closing a screen: for n = 1, 2, ... builds a tree
// with `build` (memory available), draws it with the default theme when
// `draw` is set (else only gives it a construct), then closes it while
// allocation n fails, and again while allocation n and every later one fail,
// until a close makes fewer than n allocations. Whatever a close loses or
// frees twice is reported by the sanitizer build; `check`, run after each
// close, adds the test's own checks. Returns the allocations of a clean close.
long WalkCloseFailures(const std::function<Widget *()> &build, bool draw,
                       const std::function<void(long failing)> &check = [](long) {});

// Pixels of the screen outside `rect` that are not `ground`.
long PixelsOutside(SDL_Rect rect, Rgb ground);
// Paints the screen `ground`, shows `root` with the default theme, calls its
// draw slot once more directly (as the kinds' own key loops redraw), and
// gives the pixels outside the root's rectangle that changed; `afterClose`,
// when given, receives those that are not `ground` after wCloseConstruct.
long InkOutsideWidget(Widget *root, Rgb ground, long *afterClose = nullptr);

// Screens the toolkit flipped since the test began.
long FlipCount();
// Runs `watcher` at each flip of the running test, before the flip reaches
// SDL (null stops it); each test starts without one.
void WatchFlips(std::function<void()> watcher);

// What the display shows: a copy of the surface last flipped, or of the
// fresh surface of the last video mode before any flip (null before any).
// Shots of the key script (shot:) save this picture rather than the drawing
// surface, so that a test reading a shot sees what the user would see; a
// shot that finds the drawing surface differing from it (something drawn and
// never presented) fails the test. A shot is taken at the first keypad read
// once the script gets there, which may be a poll in the middle of drawing a
// screen: a script puts its shots after a pause, when the screen waits.
SDL_Surface *PresentedScreen();
// Pixel of that picture; {-1,-1,-1} outside it.
Rgb PresentedPixel(int x, int y);
// Runs `hook` once, after the next shot is saved (the program is then
// reading the keypad); null disarms it. Each test starts without one.
void AfterNextShot(std::function<void()> hook);

// A fresh folder under /tmp, removed with everything in it (links are not
// followed) when it goes out of scope. root() is empty when it could not be
// made.
class TempFolder {
public:
    explicit TempFolder(const char *prefix = "padkit");
    ~TempFolder();
    TempFolder(const TempFolder &) = delete;
    TempFolder &operator=(const TempFolder &) = delete;
    const std::string &root() const { return root_; }
    // Leaves the folder in place when this goes out of scope.
    void Keep();
    std::string operator/(const std::string &name) const { return root_ + "/" + name; }

private:
    std::string root_;
};

// A file `name`.bmp in the test program's own folder of shots, made at the
// first call and removed with what it holds when the program ends: two runs
// of the suite side by side never write the same file.
std::string ShotPath(const std::string &name);

// Descriptors the process has open (the entries of /proc/self/fd, less the
// one that lists them); -1 when they cannot be listed.
int OpenDescriptors();

// A key script from `keys` in which each "|" becomes a shot into a file
// named from `name` (ShotPath), in order; the files are appended to `shots`.
std::string ScriptWithShots(const char *keys, const char *name, std::vector<std::string> *shots);

// Puts a key event of the desktop keyboard in SDL's queue.
void PushKey(bool down, SDLKey key);

// An empty file, and a folder, made or the test fails.
// Removes `path` and everything under it, never following a link: 0 once
// nothing is left there (also when nothing was), else -1.
int RemoveTree(const std::string &path);

void Touch(const std::string &path);
void MakeFolder(const std::string &path);

#endif
