// Folder listings in name order, for the gallery's programs only.
//
// readdir gives a folder's entries in the file system's own order (creation
// order on one, hash order on another), and the explorer shows them in that
// order. Any order is one the toolkit must handle, so the gallery fixes one,
// as it fixes the hardware: every readdir of these programs reaches this
// definition first (a program's own symbol comes before the C library's),
// which reads the whole folder at its first call, sorts it by name and hands
// the entries out one by one. closedir forgets the folder.
#include <dirent.h>
#include <stddef.h>
#include <dlfcn.h>
#include <string.h>

#include <algorithm>
#include <map>
#include <vector>

namespace {

struct Listing {
    std::vector<std::vector<char>> entries;  // copies of whole dirent records
    size_t next = 0;
};

std::map<DIR *, Listing> &Listings() {
    static std::map<DIR *, Listing> listings;
    return listings;
}

template <typename Function>
Function Real(const char *name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" struct dirent *readdir(DIR *folder) {
    using ReadFunction = struct dirent *(*)(DIR *);
    static ReadFunction real = Real<ReadFunction>("readdir");
    if (!real) return nullptr;
    auto found = Listings().find(folder);
    if (found == Listings().end()) {
        Listing listing;
        while (const struct dirent *entry = real(folder)) {
            const char *bytes = reinterpret_cast<const char *>(entry);
            // The record may be shorter than the structure; keep a whole one.
            std::vector<char> copy(sizeof(struct dirent), 0);
            const size_t size = offsetof(struct dirent, d_name) + strlen(entry->d_name) + 1;
            std::copy(bytes, bytes + std::min(size, copy.size()), copy.begin());
            listing.entries.push_back(copy);
        }
        std::sort(listing.entries.begin(), listing.entries.end(),
                  [](const std::vector<char> &a, const std::vector<char> &b) {
                      return strcmp(reinterpret_cast<const struct dirent *>(a.data())->d_name,
                                    reinterpret_cast<const struct dirent *>(b.data())->d_name) < 0;
                  });
        found = Listings().emplace(folder, std::move(listing)).first;
    }
    Listing &listing = found->second;
    if (listing.next >= listing.entries.size()) return nullptr;
    return reinterpret_cast<struct dirent *>(listing.entries[listing.next++].data());
}

extern "C" int closedir(DIR *folder) {
    using CloseFunction = int (*)(DIR *);
    static CloseFunction real = Real<CloseFunction>("closedir");
    Listings().erase(folder);
    return real ? real(folder) : -1;
}
