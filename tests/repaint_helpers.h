// Checking a kind's key loop against a full repaint: at every flip the loop
// makes while a condition holds, the screen as the toolkit left it is
// compared with what the test draws from scratch (the whole tree drawn
// again, and what the loop shows over it), and the toolkit's own frame is
// then put back, so that the next frame builds on it.
#ifndef PADKIT_TESTS_REPAINT_HELPERS_H
#define PADKIT_TESTS_REPAINT_HELPERS_H

#include <functional>
#include <string>

#include "list_helpers.h"

namespace repainttest {

struct Count {
    int compared = 0;   // frames compared
    int different = 0;  // of them, frames that differ from the repaint
    std::string first;  // the first difference: `where`'s account and the pixels
};

// Watches the flips of the running test until StopWatching: at each flip
// while `watching()` answers true, runs `repaint()` and counts in `count`
// whether it changed any pixel of the screen. `where()` describes the state
// for the first difference.
inline void WatchRepaints(Count &count, std::function<bool()> watching, std::function<void()> repaint,
                          std::function<std::string()> where) {
    WatchFlips([&count, watching, repaint, where] {
        SDL_Surface *screen = SDL_GetVideoSurface();
        if (!screen || !watching()) return;
        SDL_Surface *shown = listtest::CopyScreen();
        ASSERT_NE(shown, nullptr);
        repaint();
        const int differences = listtest::Differences(shown, screen, listtest::Rect(0, 0, screen->w, screen->h));
        ++count.compared;
        if (differences > 0 && count.different++ == 0)
            count.first = "frame " + std::to_string(count.compared) + " (" + where() +
                          "): " + std::to_string(differences) + " pixels";
        SDL_BlitSurface(shown, nullptr, screen, nullptr);
        SDL_FreeSurface(shown);
    });
}

inline void StopWatching() { WatchFlips(nullptr); }

}  // namespace repainttest

#endif
