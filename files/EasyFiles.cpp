// File, folder and configuration helpers: the toolkit's only code that reads
// or removes the user's files, so every path it acts on is one it could join
// whole, and the descent through folders never follows a symbolic link.
#include "padkit/EasyFiles.h"

#include <errno.h>
#include <limits.h>
#include <stdint.h>
#include <string.h>
#include <sys/stat.h>

#include "base/alloc.h"
#include "files/EasyFiles_internal.h"
#include "padkit/capacity.h"
#include "platform/folders.h"

namespace {

namespace folders = padkit::folders;
using folders::Entry;

constexpr mode_t kTypeMask = 0xF000;
constexpr mode_t kRegular = 0x8000;
constexpr mode_t kFolder = 0x4000;

// The file-type bits of the handheld's runtime are the POSIX ones.
static_assert(S_IFMT == kTypeMask && S_IFREG == kRegular && S_IFDIR == kFolder,
              "file-type bits differ from the handheld's");

// Read lengths of the configuration lookups (one chunk of a line each).
constexpr int kCfgIntChunk = PADKIT_CFG_INT_CHUNK;
constexpr int kCfgStrChunk = PADKIT_CFG_STR_CHUNK;

bool IsDotEntry(const char *name) {
    return name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0));
}

int ClampToInt(long long value) {
    return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

// The length of the full path of `name` inside a folder whose path is
// `folderLength` characters long (the descent never joins the text itself: it
// walks by open folder handles, and only keeps the bound the paths would
// have).
size_t JoinedLength(size_t folderLength, const char *name) {
    return folderLength + 1 + strlen(name);
}

// Reads the names of the open folder `at` ("." and ".." skipped) into `names`,
// at most `capacity`. Returns how many were stored, or -1 when the folder
// cannot be read; `omitted` counts the entries left out. `at` stays open.
int ListOpenFolder(int at, char **names, int capacity, int *omitted) {
    folders::Listing *listing = folders::ListAt(at);
    if (!listing) return -1;
    int stored = 0;
    *omitted = 0;
    while (const char *name = folders::NextName(listing)) {
        if (IsDotEntry(name)) continue;
        char *copy = stored < capacity ? padkit_strdup(name) : nullptr;
        if (!copy) {
            ++*omitted;
            continue;
        }
        names[stored++] = copy;
    }
    folders::EndListing(listing);
    return stored;
}

// Total size of what the open folder `at`, whose path is `pathLength`
// characters long, holds; the first negative result of an entry at once.
long long SizeOfOpenFolder(int at, size_t pathLength) {
    folders::Listing *listing = folders::ListAt(at);
    if (!listing) return -1;
    long long total = 0;
    while (const char *name = folders::NextName(listing)) {
        if (IsDotEntry(name)) continue;
        long long size = -1;
        const size_t length = JoinedLength(pathLength, name);
        if (length <= PADKIT_SIZE_PATH_MAX) {
            switch (folders::EntryAt(at, name, &size)) {
            case Entry::Folder: {
                const int sub = folders::OpenSub(at, name);
                size = sub < 0 ? -1 : SizeOfOpenFolder(sub, length);
                folders::Close(sub);
                break;
            }
            case Entry::Missing: size = -1; break;
            default: break;  // a link counts its own size, not its target's
            }
        }
        if (size < 0) {
            folders::EndListing(listing);
            return size;
        }
        total += size;
    }
    folders::EndListing(listing);
    return total;
}

// Steps 2 and 3 of the removal, inside the open folder `at` whose path is
// `pathLength` characters long; the combined result of the entries.
int RemoveInOpenFolder(int at, size_t pathLength) {
    // 2. The entries, at most PADKIT_LISTING_MAX of them.
    char **names = static_cast<char **>(padkit_calloc(PADKIT_LISTING_MAX, sizeof(char *)));
    if (!names) return -1;
    int omitted = 0;
    const int count = ListOpenFolder(at, names, PADKIT_LISTING_MAX, &omitted);
    int result = count < 0 || omitted > 0 ? -1 : 0;

    // 3. Remove each entry; one whose full path would pass the bound is left
    // alone with everything below it.
    for (int i = 0; i < count; ++i) {
        const char *name = names[i];
        const size_t length = JoinedLength(pathLength, name);
        if (length > PADKIT_REMOVE_PATH_MAX) {
            result |= -1;
        } else {
            switch (folders::EntryAt(at, name, nullptr)) {
            case Entry::Regular:
            case Entry::Link:  // the link itself, never its target
                result |= folders::RemoveFileAt(at, name);
                break;
            case Entry::Folder: {
                const int sub = folders::OpenSub(at, name);
                if (sub >= 0) {
                    result |= RemoveInOpenFolder(sub, length);
                    folders::Close(sub);
                } else {
                    result |= -1;
                }
                // An unreadable folder is still removed when it is empty.
                result |= folders::RemoveFolderAt(at, name);
                break;
            }
            default: result |= -1; break;  // left in place
            }
        }
        free(names[i]);
    }
    free(names);
    return result;
}

// The folder a removal is asked for, without trailing slashes: "a/b/" and
// "a/b//" are "a/b". 0 when nothing names a folder of its own: an empty path,
// or a last element "." or ".." ("a/b/.", "a/b/x/.."), which would make the
// link check look at another entry than the one the removal then empties.
int NormalisedFolder(const char *path, char *buffer, size_t size) {
    size_t length = strlen(path);
    while (length > 1 && path[length - 1] == '/') --length;
    if (length == 0 || length >= size) return 0;
    memcpy(buffer, path, length);
    buffer[length] = 0;
    const char *slash = strrchr(buffer, '/');
    const char *last = slash ? slash + 1 : buffer;
    if (IsDotEntry(last)) return 0;
    return 1;
}

// Step 4 onward of matchPattern: `p` stands at a run of "*" and "?" that
// follows at least one "*".
int MatchFromRun(const char *n, const char *p) {
    for (;;) {
        // 4. Wildcard run: "*" consumes nothing by itself, "?" one character.
        while (*p == '*' || *p == '?') {
            if (*p == '?') {
                if (!*n) return 0;
                ++n;
            }
            ++p;
        }
        if (!*p) return 1;

        // 5. The anchor: the first occurrence of the literal after the run.
        const char anchor = *p;
        const char *k = strchr(n, anchor);
        if (!k) return 0;

        // 6. Compare the pattern from the anchor with the name from k.
        const char *pp = p;
        const char *nn = k;
        for (;;) {
            const bool same = *pp == '?' || *pp == *nn;
            if (!same) {
                // c. Retry with the next occurrence of the anchor after k.
                if (!k[1]) return 0;
                k = strchr(k + 1, anchor);
                if (!k) return 0;
                pp = p;
                nn = k;
                continue;
            }
            if (nn[1]) {
                // a. More name follows: a pattern that ends here has matched
                // too early, and no later occurrence is tried.
                if (!pp[1]) return 0;
                if (pp[1] == '*') {
                    p = pp + 1;
                    n = nn + 1;
                    break;
                }
                ++pp;
                ++nn;
                continue;
            }
            // b. This was the name's last character.
            if (!pp[1]) return 1;
            if (pp[1] == '*') {
                p = pp + 1;
                n = nn + 1;
                break;
            }
            return 0;
        }
    }
}

// Steps 1 to 3 of the configuration lookup: the search text "key=" and the
// first chunk of `file` that begins with it, read into `chunk` of `size`
// bytes. Returns the value (just after "=") or null when the key is absent,
// null, or longer than PADKIT_CFG_KEY_MAX characters: a longer key would not
// fit the search text, and a shortened one would match another key.
const char *FindSetting(FILE *file, const char *key, char *chunk, int size) {
    if (!file || !key) return nullptr;
    const size_t keyLength = strlen(key);
    if (keyLength > PADKIT_CFG_KEY_MAX) return nullptr;
    char search[PADKIT_CFG_KEY_MAX + 2];
    memcpy(search, key, keyLength);
    search[keyLength] = '=';
    const size_t searchLength = keyLength + 1;

    // Every lookup starts from the top of the file.
    if (fseek(file, 0, SEEK_SET) != 0) return nullptr;
    for (;;) {
        if (!fgets(chunk, size, file)) return nullptr;
        if (strncmp(chunk, search, searchLength) == 0) return chunk + searchLength;
        if (feof(file)) return nullptr;
    }
}

}  // namespace

extern "C" {

int padkit_JoinPath(char *buffer, size_t size, const char *folder, const char *name) {
    if (!buffer || size == 0) return 0;
    buffer[0] = 0;
    if (!folder || !name) return 0;
    const size_t folderLength = strlen(folder);
    const size_t nameLength = strlen(name);
    const bool slash = !(folderLength > 0 && folder[folderLength - 1] == '/');
    const size_t total = folderLength + (slash ? 1 : 0) + nameLength;
    if (total >= size) return 0;
    memcpy(buffer, folder, folderLength);
    size_t at = folderLength;
    if (slash) buffer[at++] = '/';
    memcpy(buffer + at, name, nameLength + 1);
    return 1;
}

int isFile(const char *path) {
    struct stat info;
    if (!path || stat(path, &info) != 0) return 0;
    return (info.st_mode & kTypeMask) == kRegular ? 1 : 0;
}

int isFolder(const char *path) {
    struct stat info;
    if (!path || stat(path, &info) != 0) return 0;
    return (info.st_mode & kTypeMask) == kFolder ? 1 : 0;
}

int file_GetSize(const char *path) {
    struct stat info;
    if (!path || stat(path, &info) != 0) return -1;
    return ClampToInt(info.st_size);
}

int file_GetaTime(const char *path) {
    struct stat info;
    if (!path || stat(path, &info) != 0) return -1;
    return static_cast<int>(info.st_atime);
}

int file_GetmTime(const char *path) {
    struct stat info;
    if (!path || stat(path, &info) != 0) return -1;
    return static_cast<int>(info.st_mtime);
}

int file_Remove(const char *path) {
    if (!path || !isFile(path)) return -1;
    return remove(path);
}

int folder_GetNumberOfElements(const char *path) {
    if (!path) return -1;
    folders::Listing *listing = folders::ListPath(path);
    if (!listing) return -1;
    int count = 0;
    while (const char *name = folders::NextName(listing))
        if (!IsDotEntry(name)) ++count;
    folders::EndListing(listing);
    return count;
}

int padkit_ListFolder(const char *path, const char *pattern, char **names, int capacity,
                      int *omitted) {
    if (!path || !names) return -1;
    folders::Listing *listing = folders::ListPath(path);
    if (!listing) return -1;
    int stored = 0;
    int left = 0;
    char full[PADKIT_ELEMENTS_PATH_MAX + 1];
    while (const char *name = folders::NextName(listing)) {
        if (IsDotEntry(name)) continue;
        if (!padkit_JoinPath(full, sizeof full, path, name)) {
            ++left;
            continue;
        }
        // Folders pass whatever the pattern says.
        if (!matchPattern(name, pattern) && !isFolder(full)) continue;
        if (stored >= capacity) {
            ++left;
            continue;
        }
        char *copy = padkit_strdup(name);
        if (!copy) {
            ++left;
            continue;
        }
        names[stored++] = copy;
    }
    folders::EndListing(listing);
    if (omitted) *omitted = left;
    return stored;
}

int folder_GetElements(const char *path, const char *pattern, char **names) {
    return padkit_ListFolder(path, pattern, names, PADKIT_LISTING_MAX, nullptr);
}

int folder_GetSize(const char *path) {
    if (!path) return -1;
    // The folder named by the caller may itself be reached through a link;
    // nothing below it is.
    const int at = folders::Open(path);
    if (at < 0) return -1;
    const long long total = SizeOfOpenFolder(at, strlen(path));
    folders::Close(at);
    return total < 0 ? static_cast<int>(total) : ClampToInt(total);
}

int folder_Remove(const char *path) {
    // 1. Only a real folder; a link to one is never entered, whatever the
    // path's trailing slashes would make the platform follow.
    if (!path) return -1;
    char folder[PADKIT_REMOVE_PATH_MAX + 1];
    if (!NormalisedFolder(path, folder, sizeof folder)) return -1;

    // The folder is opened as an entry of its parent, so the check and the
    // removal act on the same entry.
    char *slash = strrchr(folder, '/');
    const char *name = folder;
    int parent = folders::kWorkingFolder;
    if (slash && slash[1]) {
        *slash = 0;
        parent = folders::Open(slash == folder ? "/" : folder);
        *slash = '/';
        if (parent < 0) return -1;
        name = slash + 1;
    }
    const size_t length = strlen(folder);
    int result = -1;
    if (folders::EntryAt(parent, name, nullptr) == Entry::Folder) {
        // 2. and 3. Everything inside.
        result = 0;
        const int at = folders::OpenSub(parent, name);
        if (at >= 0) {
            result |= RemoveInOpenFolder(at, length);
            folders::Close(at);
        } else if (errno == ELOOP || errno == ENOTDIR) {
            // Swapped for something else since it was looked at.
            result = -1;
        }
        // 4. The folder itself; a folder whose listing failed is still
        // removed when it is empty.
        if (at >= 0 || result == 0) result |= folders::RemoveFolderAt(parent, name);
    }
    if (parent != folders::kWorkingFolder) folders::Close(parent);

    // 5.
    return result;
}

int matchPattern(const char *name, const char *pattern) {
    // 1. Null arguments.
    if (!pattern) return 1;
    if (!name) return 0;

    // 2. Prefix up to the first "*".
    const char *p = pattern;
    const char *n = name;
    while (*p && *p != '*') {
        if (!*n) return 0;
        if (*p != '?' && *p != *n) return 0;
        ++p;
        ++n;
    }
    if (!*p) return 1;

    // 3. The first "*" needs at least one character.
    if (!*n) return 0;

    // 4. to 6.
    return MatchFromRun(n, p);
}

int cfgFile_GetInt(FILE *file, const char *key) {
    char chunk[kCfgIntChunk + 1];
    const char *value = FindSetting(file, key, chunk, sizeof chunk);
    if (!value) return -1;
    // Unsigned decimal digits; an overflow wraps like the 32-bit int it is.
    uint32_t number = 0;
    for (; *value >= '0' && *value <= '9'; ++value) number = number * 10u + (*value - '0');
    return static_cast<int>(number);
}

char *cfgFile_GetStr(FILE *file, const char *key) {
    char chunk[kCfgStrChunk + 1];
    const char *value = FindSetting(file, key, chunk, sizeof chunk);
    if (!value) return nullptr;
    // The value ends at the first control code up to 10 or at 255; a carriage
    // return (13) stays part of it.
    size_t length = 0;
    for (;;) {
        const unsigned char c = static_cast<unsigned char>(value[length]);
        if (c <= 10 || c == 255) break;
        ++length;
    }
    char *copy = static_cast<char *>(padkit_malloc(length + 1));
    if (!copy) return nullptr;
    memcpy(copy, value, length);
    copy[length] = 0;
    return copy;
}

}  // extern "C"
