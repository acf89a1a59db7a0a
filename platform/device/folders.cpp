// Folder walks on the handheld. Its file system has no links, so an entry is
// what stat says it is, and an open folder is remembered by its path: every
// question about an entry joins that path and the entry's name. Handles index
// a table of those paths that grows as a walk goes deeper.
#include "platform/folders.h"

#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/alloc.h"
#include "platform/device/runtime.h"

namespace padkit {
namespace folders {
namespace {

char **gPaths = nullptr;  // the open folders' paths; null in a free slot
int gSlots = 0;

// A new handle holding `path` (the table takes it over), or -1 with `path`
// freed when the table cannot grow.
int Remember(char *path) {
    for (int i = 0; i < gSlots; ++i) {
        if (!gPaths[i]) {
            gPaths[i] = path;
            return i;
        }
    }
    const int grown = gSlots ? gSlots * 2 : 8;
    char **table = static_cast<char **>(padkit_realloc(gPaths, grown * sizeof(char *)));
    if (!table) {
        free(path);
        errno = ENOMEM;
        return -1;
    }
    for (int i = gSlots; i < grown; ++i) table[i] = nullptr;
    gPaths = table;
    table[gSlots] = path;
    return gSlots++;
}

// The path of `name` inside the open folder `at`, in a new block; null when
// `at` is not open or memory runs out.
char *Joined(int at, const char *name) {
    if (!name) return nullptr;
    const char *folder = "";
    if (at != kWorkingFolder) {
        if (at < 0 || at >= gSlots || !gPaths[at]) return nullptr;
        folder = gPaths[at];
    }
    const size_t folderLength = strlen(folder);
    const size_t nameLength = strlen(name);
    const bool slash = folderLength > 0 && folder[folderLength - 1] != '/';
    char *path = static_cast<char *>(padkit_malloc(folderLength + slash + nameLength + 1));
    if (!path) return nullptr;
    memcpy(path, folder, folderLength);
    if (slash) path[folderLength] = '/';
    memcpy(path + folderLength + slash, name, nameLength + 1);
    return path;
}

bool IsFolderPath(const char *path) {
    struct stat info;
    return stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

DIR *DirOf(Listing *listing) { return reinterpret_cast<DIR *>(listing); }
Listing *ListingOf(DIR *folder) { return reinterpret_cast<Listing *>(folder); }

}  // namespace

const int kWorkingFolder = -2;

int Open(const char *path) {
    if (!path) return -1;
    char *copy = padkit_strdup(path);
    if (!copy) return -1;
    if (!IsFolderPath(copy)) {
        free(copy);
        errno = ENOTDIR;
        return -1;
    }
    return Remember(copy);
}

int OpenSub(int at, const char *name) {
    char *path = Joined(at, name);
    if (!path) return -1;
    if (!IsFolderPath(path)) {
        free(path);
        errno = ENOTDIR;
        return -1;
    }
    return Remember(path);
}

void Close(int folder) {
    if (folder < 0 || folder >= gSlots || !gPaths[folder]) return;
    free(gPaths[folder]);
    gPaths[folder] = nullptr;
    // The table goes when the last folder is closed, so nothing outlives a walk.
    for (int i = 0; i < gSlots; ++i)
        if (gPaths[i]) return;
    free(gPaths);
    gPaths = nullptr;
    gSlots = 0;
}

Entry EntryAt(int at, const char *name, long long *size) {
    char *path = Joined(at, name);
    if (!path) return Entry::Missing;
    struct stat info;
    const bool found = stat(path, &info) == 0;
    free(path);
    if (!found) return Entry::Missing;
    if (size) *size = info.st_size;
    if (S_ISREG(info.st_mode)) return Entry::Regular;
    if (S_ISDIR(info.st_mode)) return Entry::Folder;
    return Entry::Other;
}

int RemoveFileAt(int at, const char *name) {
    char *path = Joined(at, name);
    if (!path) return -1;
    const int result = unlink(path) == 0 ? 0 : -1;
    free(path);
    return result;
}

int RemoveFolderAt(int at, const char *name) {
    char *path = Joined(at, name);
    if (!path) return -1;
    const int result = rmdir(path) == 0 ? 0 : -1;
    free(path);
    return result;
}

Listing *ListAt(int at) {
    if (at == kWorkingFolder) return ListPath(".");
    if (at < 0 || at >= gSlots || !gPaths[at]) return nullptr;
    return ListPath(gPaths[at]);
}

Listing *ListPath(const char *path) { return path ? ListingOf(opendir(path)) : nullptr; }

const char *NextName(Listing *listing) {
    const dirent *entry = readdir(DirOf(listing));
    return entry ? entry->d_name : nullptr;
}

void EndListing(Listing *listing) {
    if (listing) closedir(DirOf(listing));
}

}  // namespace folders
}  // namespace padkit
