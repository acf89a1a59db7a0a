/* Folder listing on the emulated handheld, which newlib lacks; served by
 * the emulator's Linux calls. */
#ifndef PADKIT_EMULATED_DIRENT_H
#define PADKIT_EMULATED_DIRENT_H

#ifdef __cplusplus
extern "C" {
#endif

typedef struct padkit_emulated_dir DIR;
struct dirent {
    char d_name[256];
};

/* An open listing of `path`, or null (errno set) when it is no folder that
 * can be read or memory runs out. */
DIR *opendir(const char *path);
/* The next entry ("." and ".." included), or null at the end or on an
 * error. The record is the listing's and changes at the next call. */
struct dirent *readdir(DIR *folder);
/* Ends the listing: 0, or -1 for a null one. */
int closedir(DIR *folder);

#ifdef __cplusplus
}
#endif
#endif
