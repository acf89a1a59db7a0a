/* Included before every test source of the suite on the emulated handheld:
 * the desktop's names that the tests use and the handheld build lacks.
 * Death tests need a child process: each is skipped, and counted so. */
#ifndef PADKIT_EMULATED_SUITE_SHIMS_H
#define PADKIT_EMULATED_SUITE_SHIMS_H

#include <gtest/gtest.h>

/* The desktop's touchpad call takes the toolkit's zone numbers, which are
 * the runtime's (shims.cpp). */
extern "C" int padkit_emulated_touchpad(int code);
inline int touchpad_arrow_pressed(int code) { return padkit_emulated_touchpad(code); }

namespace testing {
struct ExitedWithCode {
    explicit ExitedWithCode(int) {}
    bool operator()(int) const { return false; }
};
struct KilledBySignal {
    explicit KilledBySignal(int) {}
    bool operator()(int) const { return false; }
};
}  // namespace testing

#define PADKIT_SKIP_DEATH_TEST GTEST_SKIP() << "a death test needs a child process"
#define EXPECT_EXIT(statement, predicate, pattern) PADKIT_SKIP_DEATH_TEST
#define ASSERT_EXIT(statement, predicate, pattern) PADKIT_SKIP_DEATH_TEST
#define EXPECT_DEATH(statement, pattern) PADKIT_SKIP_DEATH_TEST
#define ASSERT_DEATH(statement, pattern) PADKIT_SKIP_DEATH_TEST

#endif
