// matchPattern against a second, independent reading of its matching rules,
// and against two properties that follow from them: a pattern without
// wildcards matches exactly the names that begin with it, and "*" plus a
// literal tail matches names that end with that tail only at its first
// occurrence.
#include <string.h>

#include <string>

#include "fuzz/fuzz_input.h"
#include "padkit/EasyFiles.h"

namespace {

bool Same(char p, char n) { return p == '?' || p == n; }

// The rules step by step, on indexes: the prefix up to the first "*", then
// runs of "*" and "?" each followed by an anchor found at its first
// occurrence from where the name stands.
int Model(const std::string &name, const std::string &pattern) {
    const size_t N = name.size(), P = pattern.size();
    size_t p = 0, n = 0;
    // Prefix.
    for (; p < P && pattern[p] != '*'; ++p, ++n) {
        if (n >= N || !Same(pattern[p], name[n])) return 0;
    }
    if (p == P) return 1;
    if (n >= N) return 0;
    for (;;) {
        // Wildcard run.
        for (; p < P && (pattern[p] == '*' || pattern[p] == '?'); ++p) {
            if (pattern[p] == '?') {
                if (n >= N) return 0;
                ++n;
            }
        }
        if (p == P) return 1;
        const char anchor = pattern[p];
        size_t from = n;
        bool rerun = false;
        while (!rerun) {
            size_t k = from;
            while (k < N && name[k] != anchor) ++k;
            if (k >= N) return 0;
            size_t i = p, j = k;
            for (;;) {
                if (!Same(pattern[i], name[j])) {
                    if (k + 1 >= N) return 0;
                    from = k + 1;
                    break;
                }
                const bool more = j + 1 < N;
                if (i + 1 == P) return more ? 0 : 1;
                if (pattern[i + 1] == '*') {
                    p = i + 1;
                    n = j + 1;
                    rerun = true;
                    break;
                }
                if (!more) return 0;
                ++i;
                ++j;
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz::Input in(data, size);
    const std::string pattern = in.Text(64);
    const std::string name = in.Text(256);
    const int got = matchPattern(name.c_str(), pattern.c_str());
    FUZZ_CHECK(got == 0 || got == 1);
    FUZZ_CHECK(got == Model(name, pattern));
    if (pattern.find_first_of("*?") == std::string::npos)
        FUZZ_CHECK(got == (name.compare(0, pattern.size(), pattern) == 0 ? 1 : 0));
    if (pattern.size() > 1 && pattern[0] == '*' && pattern.find_first_of("*?", 1) == std::string::npos &&
        !name.empty()) {
        // "*tail": the tail's first occurrence (after at least one character,
        // looked for from the anchor's first occurrence) must end the name.
        const std::string tail = pattern.substr(1);
        const size_t first = name.find(tail[0]);
        size_t at = first;
        while (at != std::string::npos && name.compare(at, tail.size(), tail) != 0 &&
               name.compare(at, name.size() - at, tail, 0, name.size() - at) != 0)
            at = name.find(tail[0], at + 1);
        const bool whole = at != std::string::npos && name.size() - at == tail.size() &&
                           name.compare(at, tail.size(), tail) == 0;
        FUZZ_CHECK(got == (whole ? 1 : 0));
    }
    FUZZ_CHECK(matchPattern(name.c_str(), nullptr) == 1);
    FUZZ_CHECK(matchPattern(nullptr, pattern.c_str()) == 0);
    return 0;
}
