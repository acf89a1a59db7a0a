// Frame costs of the toolkit beside the machine's own limits. Every draw is
// also reported as a multiple of one full-screen fill ("fills"), which is
// what a frame budget on the handheld is measured in.
//
//   build/padkit-bench                       all figures, timed
//   build/padkit-bench --benchmark_filter=X  one of them
//   build/padkit-bench --frames NAME N       N frames of one scenario, for
//                                            callgrind (bench/callgrind.sh)
//   build/padkit-bench --frames list         the scenarios' names
//   build/padkit-bench --idle NAME           a screen waiting on the live
//                                            keyboard (bench/idle.sh)
#include <benchmark/benchmark.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "bench/idle.h"
#include "bench/scenarios.h"
#include "padkit.h"

using namespace padkit_bench;

namespace {

double Nanoseconds(std::chrono::steady_clock::time_point start,
                   std::chrono::steady_clock::time_point end) {
    return std::chrono::duration<double, std::nano>(end - start).count();
}

// Nanoseconds of one full-screen SDL_FillRect, as the mean of `n` timed now.
// The fill is timed in the same loop as the frames it is the unit of, one
// turn after each, so that both see the same state of the machine.
double FillNanoseconds(int n) {
    static const Scenario *fill = [] {
        const Scenario *s = FindScenario("fill");
        s->setUp();
        return s;
    }();
    auto start = std::chrono::steady_clock::now();
    fill->frames(n);
    return Nanoseconds(start, std::chrono::steady_clock::now()) / n;
}

// Runs `body` as the benchmark loop, timing each turn (the time reported),
// then one full-screen fill, and reports the frames' cost in fills.
template <class Body>
void MeasureInFills(benchmark::State &state, Body body) {
    double total = 0, fills = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        body();
        const double ns = Nanoseconds(start, std::chrono::steady_clock::now());
        state.SetIterationTime(ns * 1e-9);
        total += ns;
        fills += FillNanoseconds(1);
    }
    if (fills > 0) state.counters["fills"] = total / fills;
}

// One frame of a scenario per iteration.
void BM_Scenario(benchmark::State &state, const char *name) {
    const Scenario *scenario = FindScenario(name);
    scenario->setUp();
    MeasureInFills(state, [&] { scenario->frames(1); });
    scenario->tearDown();
}
BENCHMARK_CAPTURE(BM_Scenario, FullScreenFill, "fill")->UseManualTime();
BENCHMARK_CAPTURE(BM_Scenario, FullScreenBlit16, "blit")->UseManualTime();
BENCHMARK_CAPTURE(BM_Scenario, ThemeBackgroundFullScreen, "theme-background")->UseManualTime();
BENCHMARK_CAPTURE(BM_Scenario, DefaultThemeMadeAndClosed, "theme-load")->UseManualTime();
BENCHMARK_CAPTURE(BM_Scenario, OpenBoxFullDraw, "open-box-draw")->UseManualTime();
BENCHMARK_CAPTURE(BM_Scenario, ExplorerCursorMove, "explorer-redraw")->UseManualTime();
BENCHMARK_CAPTURE(BM_Scenario, TextLayout200, "text-200")->UseManualTime();
BENCHMARK_CAPTURE(BM_Scenario, TextLayout2000, "text-2000")->UseManualTime();
BENCHMARK_CAPTURE(BM_Scenario, TextLayout20000, "text-20000")->UseManualTime();

// A key press through a kind's own loop (the explorer's cursor move, a
// character typed into a text). One activation carries a batch of presses;
// its entry and exit, timed alone beforehand (the median of a few), are
// taken off, and the time shown is that of one press.
void BM_InLoop(benchmark::State &state, const char *name) {
    const Scenario *scenario = FindScenario(name);
    scenario->setUp();
    const long batch = 64;
    std::vector<double> empty;
    for (int i = 0; i < 15; ++i) {
        auto start = std::chrono::steady_clock::now();
        scenario->frames(0);
        empty.push_back(Nanoseconds(start, std::chrono::steady_clock::now()));
    }
    std::nth_element(empty.begin(), empty.begin() + empty.size() / 2, empty.end());
    const double overhead = empty[empty.size() / 2];
    double total = 0, fills = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        scenario->frames(batch);
        const double perMove =
            std::max(0.0, Nanoseconds(start, std::chrono::steady_clock::now()) - overhead) / batch;
        state.SetIterationTime(perMove * 1e-9);
        total += perMove;
        fills += FillNanoseconds(4);
    }
    if (fills > 0) state.counters["fills"] = total / fills;
    scenario->tearDown();
}
// The time shown is one move's, far shorter than a batch's: a fixed count of
// batches keeps the run short.
BENCHMARK_CAPTURE(BM_InLoop, ExplorerCursorMove, "explorer-step")->UseManualTime()->Iterations(200);
BENCHMARK_CAPTURE(BM_InLoop, TextTyping2000, "text-type-2000")->UseManualTime()->Iterations(200);

void BM_MatchPattern10000Names(benchmark::State &state) {
    std::vector<std::string> names;
    for (int i = 0; i < 10000; ++i)
        names.push_back("document" + std::to_string(i) + (i % 3 ? ".bmp.tns" : ".txt.tns"));
    for (auto _ : state) {
        int matched = 0;
        for (const auto &name : names) matched += matchPattern(name.c_str(), "*.bmp*");
        benchmark::DoNotOptimize(matched);
    }
}
BENCHMARK(BM_MatchPattern10000Names);

void BM_ListFolderOf512IntoExplorerMenu(benchmark::State &state) {
    Screen();
    std::string folder = FolderOf(512);
    for (auto _ : state) {
        Menu *menu = explorerMenu(folder.c_str(), "*.bmp*");
        benchmark::DoNotOptimize(menu);
        wMenu_Close(menu);
    }
    RemoveFolder(folder);
    RemoveFolder(folder.substr(0, folder.rfind('/')));
}
BENCHMARK(BM_ListFolderOf512IntoExplorerMenu);

}  // namespace

// The frames that callgrind counts: bench/callgrind.sh passes this name to
// --toggle-collect, so set-up and tear-down stay out of the count.
extern "C" __attribute__((noinline)) void padkit_bench_MeasuredFrames(const Scenario *scenario,
                                                                      long n) {
    padkit_bench::measuring = true;
    scenario->frames(n);
    padkit_bench::measuring = false;
    __asm__ __volatile__("" ::: "memory");
}

namespace {

int RunFrames(int argc, char **argv) {
    if (argc == 3 && strcmp(argv[2], "list") == 0) {
        for (const Scenario *s = Scenarios(); s->name; ++s) printf("%-18s %s\n", s->name, s->what);
        return 0;
    }
    const Scenario *scenario = argc == 4 ? FindScenario(argv[2]) : nullptr;
    char *end = nullptr;
    const long n = argc == 4 ? strtol(argv[3], &end, 10) : -1;
    if (!scenario || !end || *end || n < 0) {
        fprintf(stderr, "usage: %s --frames NAME N   (--frames list for the names)\n", argv[0]);
        return 2;
    }
    scenario->setUp();
    padkit_bench_MeasuredFrames(scenario, n);
    scenario->tearDown();
    return 0;
}

}  // namespace

int main(int argc, char **argv) {
    if (argc >= 2 && strcmp(argv[1], "--frames") == 0) return RunFrames(argc, argv);
    if (argc >= 2 && strcmp(argv[1], "--idle") == 0) return padkit_bench::RunIdle(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
