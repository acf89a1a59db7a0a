// Frame costs of the toolkit beside the machine's own limits. Every draw is
// also reported as a multiple of one full-screen fill ("fills"), which is
// what a frame budget on the handheld is measured in.
//
//   build/padkit-bench                       all figures
//   build/padkit-bench --benchmark_filter=X  one of them
#include <benchmark/benchmark.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "padkit.h"

namespace {

SDL_Surface *Screen() {
    static SDL_Surface *screen = [] {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        wKeys_Reset();
        return wInitSDL();
    }();
    return screen;
}

// Nanoseconds of one full-screen SDL_FillRect, measured once.
double FillNanoseconds() {
    static double ns = [] {
        SDL_Surface *s = Screen();
        Uint32 colour = SDL_MapRGB(s->format, 12, 34, 56);
        for (int i = 0; i < 200; ++i) SDL_FillRect(s, nullptr, colour);
        const int n = 5000;
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < n; ++i) SDL_FillRect(s, nullptr, colour + (i & 1));
        auto end = std::chrono::steady_clock::now();
        return std::chrono::duration<double, std::nano>(end - start).count() / n;
    }();
    return ns;
}

// Runs `body` as the benchmark loop and reports its cost in full-screen fills.
template <class Body>
void MeasureInFills(benchmark::State &state, Body body) {
    double total = 0;
    long iterations = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        body();
        auto end = std::chrono::steady_clock::now();
        total += std::chrono::duration<double, std::nano>(end - start).count();
        ++iterations;
    }
    if (iterations) state.counters["fills"] = total / iterations / FillNanoseconds();
}

// A folder of `n` files, made once per process under /tmp.
std::string FolderOf(int n) {
    char pattern[] = "/tmp/padkit-bench-XXXXXX";
    std::string folder = mkdtemp(pattern);
    for (int i = 0; i < n; ++i) {
        char name[64];
        snprintf(name, sizeof name, "%s/picture%03d.bmp.tns", folder.c_str(), i);
        FILE *f = fopen(name, "w");
        if (f) fclose(f);
    }
    return folder;
}

void RemoveFolder(const std::string &folder) { folder_Remove(folder.c_str()); }

// The open box's widgets, as wOpenBox builds them, over `folder`.
Widget *OpenBoxTree(const char *folder, Widget **explorerOut) {
    Widget *dialog = wDialog2("Open", "Open", "Cancel");
    Widget *layout = wBasicLayout(0);
    Widget *label = wExLabel("/tmp", 0, nSDL_LoadFont(2, 10, 32, 70));
    Widget *explorer = wBoxExplorer(folder, "*.bmp*", 10);
    Widget *field = wRequest("Files :", "*.bmp*", 0, 32);
    wSetDynamism(field, 0);
    wAddWidget(dialog, layout);
    wAddWidget(layout, label);
    wAddWidget(layout, explorer);
    wAddWidget(layout, field);
    wSetWidth(dialog, 300);
    wSetHeight(dialog, 210);
    *explorerOut = explorer;
    return dialog;
}

void BM_FullScreenFill(benchmark::State &state) {
    SDL_Surface *s = Screen();
    Uint32 colour = SDL_MapRGB(s->format, 12, 34, 56);
    MeasureInFills(state, [&] { SDL_FillRect(s, nullptr, colour); });
}
BENCHMARK(BM_FullScreenFill);

void BM_FullScreenBlit16(benchmark::State &state) {
    SDL_Surface *s = Screen();
    SDL_Surface *copy = NewSurface(320, 240);
    SDL_FillRect(copy, nullptr, SDL_MapRGB(copy->format, 200, 100, 50));
    MeasureInFills(state, [&] { SDL_BlitSurface(copy, nullptr, s, nullptr); });
    SDL_FreeSurface(copy);
}
BENCHMARK(BM_FullScreenBlit16);

void BM_ThemeBackgroundFullScreen(benchmark::State &state) {
    Screen();
    Theme *theme = wDefaultTheme();
    SDL_Rect all = {0, 0, 320, 240};
    MeasureInFills(state, [&] { wBG_Draw(theme->background, &all); });
    wCloseTheme(theme);
}
BENCHMARK(BM_ThemeBackgroundFullScreen);

void BM_OpenBoxFullDraw(benchmark::State &state) {
    Screen();
    std::string folder = FolderOf(50);
    Widget *explorer = nullptr;
    Widget *dialog = OpenBoxTree(folder.c_str(), &explorer);
    wDrawConstruct(dialog, nullptr);
    MeasureInFills(state, [&] { wDrawConstruct(dialog, nullptr); });
    wConstruct_DontSaveImage(wGetConstruct(dialog));
    wCloseConstruct(dialog);
    RemoveFolder(folder);
}
BENCHMARK(BM_OpenBoxFullDraw);

// What one cursor step in the explorer costs: the box redrawn and flipped.
void BM_ExplorerCursorMove(benchmark::State &state) {
    SDL_Surface *s = Screen();
    std::string folder = FolderOf(50);
    Widget *explorer = nullptr;
    Widget *dialog = OpenBoxTree(folder.c_str(), &explorer);
    wDrawConstruct(dialog, nullptr);
    ListArgs *args = static_cast<ListArgs *>(explorer->args);
    args->state = 2;
    MeasureInFills(state, [&] {
        args->cursor = (args->cursor + 1) % args->visibleRows;
        wDrawWidget(explorer);
        wDrawBounds(explorer);
        SDL_Flip(s);
    });
    args->state = 0;
    wConstruct_DontSaveImage(wGetConstruct(dialog));
    wCloseConstruct(dialog);
    RemoveFolder(folder);
}
BENCHMARK(BM_ExplorerCursorMove);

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
}
BENCHMARK(BM_ListFolderOf512IntoExplorerMenu);

}  // namespace

BENCHMARK_MAIN();
