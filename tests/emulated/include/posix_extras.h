/* Declarations the suite's sources expect of a POSIX C library and newlib
 * leaves out; the emulated runtime defines them. Included before every
 * source of the suite. */
#ifndef PADKIT_EMULATED_POSIX_EXTRAS_H
#define PADKIT_EMULATED_POSIX_EXTRAS_H

#include <sys/stat.h>

#ifdef __cplusplus
extern "C" {
#endif

int lstat(const char *__restrict path, struct stat *__restrict out);
int mkfifo(const char *path, mode_t mode);

struct utimbuf;
int utime(const char *path, const struct utimbuf *times);

#ifdef __cplusplus
}
#endif
#endif
