// Files and folders on the emulated handheld. Reading and writing files is
// newlib's, through semihosting; what semihosting cannot do goes through the
// emulator's Linux calls: stat (semihosting's cannot tell a folder from a
// file), folder listing, making and removing folders, removing files.
#include <dirent.h>
#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/device/emulated/runtime/linux.h"

using namespace padkit::emulated;

// An open listing: the folder's Linux file, the records read from it and
// not yet given, and the entry last given.
struct padkit_emulated_dir {
    long file;
    alignas(8) char buffer[2048];
    long filled;
    long at;
    struct dirent entry;
};

namespace {

// The getdents64 record's header; the name follows it.
struct LinuxEntry {
    unsigned long long ino;
    long long off;
    unsigned short reclen;
    unsigned char type;
    char name[1];
};

void Fill(struct stat *out, const LinuxStat &in) {
    memset(out, 0, sizeof *out);
    out->st_dev = static_cast<dev_t>(in.dev);
    out->st_ino = static_cast<ino_t>(in.ino);
    out->st_mode = in.mode;
    out->st_nlink = static_cast<nlink_t>(in.nlink);
    out->st_uid = static_cast<uid_t>(in.uid);
    out->st_gid = static_cast<gid_t>(in.gid);
    out->st_size = static_cast<off_t>(in.size);
    out->st_blksize = static_cast<blksize_t>(in.blksize);
    out->st_blocks = static_cast<blkcnt_t>(in.blocks);
    out->st_atime = static_cast<time_t>(in.atime);
    out->st_mtime = static_cast<time_t>(in.mtime);
    out->st_ctime = static_cast<time_t>(in.ctime);
}

int StatBy(long number, const char *path, struct stat *out) {
    if (!path || !out) {
        errno = EFAULT;
        return -1;
    }
    LinuxStat info;
    if (Checked(LinuxCall(number, reinterpret_cast<long>(path), reinterpret_cast<long>(&info))) != 0)
        return -1;
    Fill(out, info);
    return 0;
}

int PathCall(long number, const char *path, long argument = 0) {
    return static_cast<int>(Checked(LinuxCall(number, reinterpret_cast<long>(path), argument)));
}

}  // namespace

extern "C" {

int stat(const char *__restrict path, struct stat *__restrict out) { return StatBy(kStat64, path, out); }

int lstat(const char *__restrict path, struct stat *__restrict out) { return StatBy(kLstat64, path, out); }

int mkdir(const char *path, mode_t mode) { return PathCall(kMkdir, path, static_cast<long>(mode)); }

int rmdir(const char *path) { return PathCall(kRmdir, path); }

int unlink(const char *path) { return PathCall(kUnlink, path); }

int access(const char *path, int mode) { return PathCall(kAccess, path, mode); }

DIR *opendir(const char *path) {
    if (!path) {
        errno = EFAULT;
        return nullptr;
    }
    DIR *folder = static_cast<DIR *>(malloc(sizeof(DIR)));
    if (!folder) {
        errno = ENOMEM;
        return nullptr;
    }
    const long file = Checked(LinuxCall(kOpen, reinterpret_cast<long>(path),
                                        kLinuxReadOnly | kLinuxDirectory | kLinuxCloexec));
    if (file < 0) {
        free(folder);
        return nullptr;
    }
    folder->file = file;
    folder->filled = 0;
    folder->at = 0;
    return folder;
}

struct dirent *readdir(DIR *folder) {
    if (!folder) return nullptr;
    if (folder->at >= folder->filled) {
        const long got = LinuxCall(kGetdents64, folder->file, reinterpret_cast<long>(folder->buffer),
                                   sizeof folder->buffer);
        if (got <= 0) {
            if (got < 0) Checked(got);
            return nullptr;
        }
        folder->filled = got;
        folder->at = 0;
    }
    const LinuxEntry *record = reinterpret_cast<const LinuxEntry *>(folder->buffer + folder->at);
    folder->at += record->reclen;
    strncpy(folder->entry.d_name, record->name, sizeof folder->entry.d_name - 1);
    folder->entry.d_name[sizeof folder->entry.d_name - 1] = '\0';
    return &folder->entry;
}

int closedir(DIR *folder) {
    if (!folder) {
        errno = EBADF;
        return -1;
    }
    LinuxCall(kClose, folder->file);
    free(folder);
    return 0;
}

}  // extern "C"
