// What the test suite and GoogleTest ask of the C and C++ libraries beyond
// what newlib and the emulated runtime give: a folder walk, entropy for
// <random>, the atomic counters of a program with one thread, and SDL's
// own SDL_Flip and SDL_SaveBMP_RW behind the suite's watchers of them (and
// the folder listing behind the gallery's sorted one).
#include <dirent.h>
#include <dlfcn.h>
#include <errno.h>
#include <ftw.h>
#include <os.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

#include <string>

namespace {

int Walk(const std::string &path, int level, int (*visit)(const char *, const struct stat *, int, struct FTW *),
         int flags) {
    struct stat info;
    const bool physical = flags & FTW_PHYS;
    const int found = physical ? lstat(path.c_str(), &info) : stat(path.c_str(), &info);
    FTW where = {static_cast<int>(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1), level};
    if (found != 0) return visit(path.c_str(), &info, FTW_NS, &where);
    if (S_ISLNK(info.st_mode)) return visit(path.c_str(), &info, FTW_SL, &where);
    if (!S_ISDIR(info.st_mode)) return visit(path.c_str(), &info, FTW_F, &where);
    DIR *folder = opendir(path.c_str());
    if (!folder) return visit(path.c_str(), &info, FTW_DNR, &where);
    if (!(flags & FTW_DEPTH)) {
        if (int answer = visit(path.c_str(), &info, FTW_D, &where)) {
            closedir(folder);
            return answer;
        }
    }
    // The names first, so that removing entries does not disturb the listing.
    std::string names;
    while (struct dirent *entry = readdir(folder)) {
        if (strcmp(entry->d_name, ".") == 0 || strcmp(entry->d_name, "..") == 0) continue;
        names += entry->d_name;
        names += '\0';
    }
    closedir(folder);
    for (size_t at = 0; at < names.size(); at += strlen(names.c_str() + at) + 1)
        if (int answer = Walk(path + "/" + (names.c_str() + at), level + 1, visit, flags)) return answer;
    if (flags & FTW_DEPTH) return visit(path.c_str(), &info, FTW_DP, &where);
    return 0;
}

}  // namespace

extern "C" {

struct SDL_Surface;
struct SDL_RWops;
int __real_SDL_Flip(SDL_Surface *surface);
int __real_SDL_SaveBMP_RW(SDL_Surface *surface, SDL_RWops *to, int close);
SDL_Surface *padkit_emulated_SetVideoMode(int width, int height, int bpp, unsigned flags);

int padkit_emulated_touchpad(int code) { return touchpad_arrow_pressed(static_cast<tpad_arrow_t>(code)); }

// A program whose tests never watch flips still has its calls wrapped.
__attribute__((weak)) int __wrap_SDL_Flip(SDL_Surface *surface) { return __real_SDL_Flip(surface); }
__attribute__((weak)) int __wrap_SDL_SaveBMP_RW(SDL_Surface *surface, SDL_RWops *to, int close) {
    return __real_SDL_SaveBMP_RW(surface, to, close);
}

// The gallery's sorted listing wraps these two (its program alone).
__attribute__((weak)) struct dirent *__real_readdir(DIR *folder);
__attribute__((weak)) int __real_closedir(DIR *folder);

void *dlsym(void *handle, const char *name) {
    if (handle != RTLD_NEXT || !name) return nullptr;
    if (strcmp(name, "SDL_Flip") == 0) return reinterpret_cast<void *>(__real_SDL_Flip);
    // The screen as the emulated handheld makes it (its grey palette).
    if (strcmp(name, "SDL_SetVideoMode") == 0) return reinterpret_cast<void *>(padkit_emulated_SetVideoMode);
    if (strcmp(name, "SDL_SaveBMP_RW") == 0) return reinterpret_cast<void *>(__real_SDL_SaveBMP_RW);
    if (strcmp(name, "readdir") == 0) return reinterpret_cast<void *>(__real_readdir);
    if (strcmp(name, "closedir") == 0) return reinterpret_cast<void *>(__real_closedir);
    return nullptr;
}

int nftw(const char *path, int (*visit)(const char *, const struct stat *, int, struct FTW *), int, int flags) {
    struct stat info;
    if (!path || lstat(path, &info) != 0) return -1;
    return Walk(path, 0, visit, flags);
}

// Not random: the suite's runs are to be repeatable.
int getentropy(void *buffer, size_t length) {
    static unsigned state = 12345;
    unsigned char *bytes = static_cast<unsigned char *>(buffer);
    for (size_t i = 0; i < length; ++i) {
        state = state * 1103515245u + 12345u;
        bytes[i] = static_cast<unsigned char>(state >> 16);
    }
    return 0;
}

// The ARM926 has no atomic instructions; the suite runs on one thread.
unsigned __atomic_fetch_add_4(volatile void *at, unsigned value, int) {
    volatile unsigned *word = static_cast<volatile unsigned *>(at);
    const unsigned old = *word;
    *word = old + value;
    return old;
}

unsigned __atomic_fetch_sub_4(volatile void *at, unsigned value, int) {
    volatile unsigned *word = static_cast<volatile unsigned *>(at);
    const unsigned old = *word;
    *word = old - value;
    return old;
}

}  // extern "C"
