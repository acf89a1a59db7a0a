// The frames the figures are taken on, shared by the timed benchmarks
// (bench_padkit.cpp) and the instruction counts of the frame mode
// (padkit-bench --frames NAME N, run under callgrind by bench/callgrind.sh).
#ifndef PADKIT_BENCH_SCENARIOS_H
#define PADKIT_BENCH_SCENARIOS_H

#include <string>

#include "padkit.h"
#include "padkit/keyscript.h"

namespace padkit_bench {

// One kind of frame. SetUp builds what the frame draws and draws it once, so
// that first-time work (the construct, the theme, the saved screen) is not
// counted; Frames(n) draws n frames; TearDown frees everything.
struct Scenario {
    const char *name;
    const char *what;
    void (*setUp)();
    void (*frames)(long n);
    void (*tearDown)();
};

// True while padkit_bench_MeasuredFrames runs a scenario's frames (which
// callgrind counts): what a frame does only to set itself up turns the count
// off around it (CALLGRIND_TOGGLE_COLLECT) when this is set.
extern bool measuring;

// Every scenario, ending with one whose name is null.
const Scenario *Scenarios();
// The scenario called `name`, or null.
const Scenario *FindScenario(const char *name);

// The dummy 320 x 240 screen, set up once.
SDL_Surface *Screen();

// A folder "documents" of `n` empty files named picture000.bmp.tns ... in a
// new folder under /tmp; its path.
std::string FolderOf(int n);
void RemoveFolder(const std::string &folder);

}  // namespace padkit_bench

#endif
