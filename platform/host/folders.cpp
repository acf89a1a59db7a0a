// Folder walks on the desktop: real open folders (openat, fstatat, unlinkat,
// fdopendir), so that what a walk classified is what it then enters or
// removes, and a link is never followed below the folder the caller named.
#include "platform/folders.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace padkit {
namespace folders {
namespace {

DIR *DirOf(Listing *listing) { return reinterpret_cast<DIR *>(listing); }
Listing *ListingOf(DIR *folder) { return reinterpret_cast<Listing *>(folder); }

}  // namespace

const int kWorkingFolder = AT_FDCWD;

int Open(const char *path) {
    if (!path) return -1;
    return open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

int OpenSub(int at, const char *name) {
    return openat(at, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

void Close(int folder) {
    if (folder >= 0) close(folder);
}

Entry EntryAt(int at, const char *name, long long *size) {
    struct stat info;
    if (fstatat(at, name, &info, AT_SYMLINK_NOFOLLOW) != 0) return Entry::Missing;
    if (size) *size = info.st_size;
    if (S_ISLNK(info.st_mode)) return Entry::Link;
    if (S_ISREG(info.st_mode)) return Entry::Regular;
    if (S_ISDIR(info.st_mode)) return Entry::Folder;
    return Entry::Other;
}

int RemoveFileAt(int at, const char *name) { return unlinkat(at, name, 0) == 0 ? 0 : -1; }

int RemoveFolderAt(int at, const char *name) {
    return unlinkat(at, name, AT_REMOVEDIR) == 0 ? 0 : -1;
}

Listing *ListAt(int at) {
    // The listing reads its own handle, so `at` stays open for the walk.
    const int own = dup(at);
    if (own < 0) return nullptr;
    DIR *folder = fdopendir(own);
    if (!folder) close(own);
    return ListingOf(folder);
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
