/* nftw for the test suite on the emulated handheld, whose C library has
 * none: the walk the tests use to clear their folders. */
#ifndef PADKIT_EMULATED_FTW_H
#define PADKIT_EMULATED_FTW_H

#include <sys/stat.h>

#ifdef __cplusplus
extern "C" {
#endif

struct FTW {
    int base;
    int level;
};

#define FTW_F 0
#define FTW_D 1
#define FTW_DNR 2
#define FTW_NS 3
#define FTW_SL 4
#define FTW_DP 5
#define FTW_SLN 6

#define FTW_PHYS 1
#define FTW_MOUNT 2
#define FTW_CHDIR 4
#define FTW_DEPTH 8

/* Calls `visit` for `path` and everything under it (folders after their
 * entries with FTW_DEPTH, links never followed with FTW_PHYS); stops at the
 * first nonzero answer and gives it. -1 when `path` cannot be read. */
int nftw(const char *path, int (*visit)(const char *, const struct stat *, int, struct FTW *), int descriptors,
         int flags);

#ifdef __cplusplus
}
#endif
#endif
