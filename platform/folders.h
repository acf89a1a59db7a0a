// The file system as the toolkit's file helpers walk it: folders held open by
// handle, their entries classified without following links, listed and
// removed one by one. The desktop half walks real open folders, so a folder
// swapped for a link during a walk is never entered; the handheld's file
// system has no links, so its half answers the same questions by path.
// Not part of the public API.
#ifndef PADKIT_PLATFORM_FOLDERS_H
#define PADKIT_PLATFORM_FOLDERS_H

namespace padkit {
namespace folders {

// What a walk sees of an entry. A link is only ever reported as a link, never
// as the file or folder it points to.
enum class Entry { Missing, Regular, Folder, Link, Other };

// The handle of the working folder, for names without a folder part. Never
// closed.
extern const int kWorkingFolder;

// Opens the folder at `path` for a walk; a link in `path` itself is followed
// (the caller named it). A handle of 0 or more, or -1 when `path` is null or
// no folder can be opened there.
int Open(const char *path);

// Opens the sub-folder `name` of the open folder `at`, refusing a link: -1
// with errno ELOOP or ENOTDIR when the entry is not (or no longer) a real
// folder, -1 with another errno when it cannot be opened.
int OpenSub(int at, const char *name);

// Closes a handle from Open or OpenSub; -1 and kWorkingFolder are ignored.
void Close(int folder);

// Classifies the entry `name` of the open folder `at` without following a
// link; when `size` is not null and the entry exists, receives its size in
// bytes. Missing when it cannot be looked at.
Entry EntryAt(int at, const char *name, long long *size);

// Removes the file or link `name` of the open folder `at`: 0, or -1.
int RemoveFileAt(int at, const char *name);
// Removes the empty folder `name` of the open folder `at`: 0, or -1.
int RemoveFolderAt(int at, const char *name);

// A listing of a folder's entries in the platform's order, "." and ".."
// included when the platform shows them.
struct Listing;

// Lists the open folder `at` (which stays open and usable) or the folder at
// `path`. Null when the folder cannot be read or `path` is null.
Listing *ListAt(int at);
Listing *ListPath(const char *path);
// The next entry's name, valid until the next call; null at the end.
const char *NextName(Listing *listing);
// Ends a listing; null is ignored.
void EndListing(Listing *listing);

}  // namespace folders
}  // namespace padkit

#endif
