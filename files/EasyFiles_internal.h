// Folder listing and path joining shared by the toolkit's file helpers, the
// menu constructors and the file explorer; not part of the public API.
#ifndef PADKIT_FILES_EASYFILES_INTERNAL_H
#define PADKIT_FILES_EASYFILES_INTERNAL_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

// Joins a full path into `buffer` of `size` bytes: `folder`, then "/" unless
// `folder` is non-empty and already ends with "/", then `name`. Returns 1 when
// the whole path fits (at most size - 1 characters); otherwise 0 and `buffer`
// holds the empty text, so a caller that ignores the result acts on nothing
// rather than on a shorter path that could name another file. Null arguments
// or a zero size: 0 (an empty text whenever there is room for one).
int padkit_JoinPath(char *buffer, size_t size, const char *folder, const char *name);

// The bounded form of folder_GetElements: stores into `names` a new copy of
// the name of each entry of the folder at `path` that is a folder or whose
// name matches `pattern` (null keeps everything), in the platform's listing
// order, "." and ".." skipped by name, at most `capacity` names. Returns how
// many were stored; -1 when `path` or `names` is null or the folder cannot be
// opened. An entry is left out, never shortened, when:
//   - its full path is longer than PADKIT_ELEMENTS_PATH_MAX characters;
//   - `capacity` names are already stored;
//   - the copy of its name cannot be allocated.
// When `omitted` is not null it receives the number of entries left out for
// those reasons (0 when the listing is complete; untouched on -1). The caller
// frees each copy.
int padkit_ListFolder(const char *path, const char *pattern, char **names, int capacity,
                      int *omitted);

#ifdef __cplusplus
}
#endif
#endif
