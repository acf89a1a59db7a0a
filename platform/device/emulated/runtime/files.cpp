// Files and folders on the emulated handheld. Reading and writing files is
// newlib's, through semihosting; what semihosting cannot do goes through the
// emulator's Linux calls: stat (semihosting's cannot tell a folder from a
// file), folder listing, making and removing folders, removing files, the
// working folder, links, pipes, file times and lengths; and the process's own number
// (semihosting's is always 1, so programs run side by side would share
// their file names).
#include <dirent.h>
#include <errno.h>
#include <reent.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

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

// The C library's own inner calls (mkdtemp, remove, ...) come here too.
int _stat_r(struct _reent *, const char *path, struct stat *out) { return stat(path, out); }

int _mkdir_r(struct _reent *, const char *path, int mode) { return mkdir(path, static_cast<mode_t>(mode)); }

int _unlink_r(struct _reent *, const char *path) { return unlink(path); }

pid_t getpid(void) { return static_cast<pid_t>(LinuxCall(kGetpid)); }

int access(const char *path, int mode) { return PathCall(kAccess, path, mode); }

// A file, or else an empty folder.
int remove(const char *path) {
    if (unlink(path) == 0) return 0;
    if (errno != EISDIR && errno != EPERM) return -1;
    return rmdir(path);
}

int mkfifo(const char *path, mode_t mode) {
    constexpr long kFifo = 0010000;
    return PathCall(kMknod, path, kFifo | static_cast<long>(mode & 07777));
}

// Both times given (whole seconds), or both now.
int utime(const char *path, const struct utimbuf *times) {
    constexpr long kWorkingFolder = -100;
    long spans[4] = {0, 0, 0, 0};
    if (times) {
        spans[0] = static_cast<long>(times->actime);
        spans[2] = static_cast<long>(times->modtime);
    }
    return static_cast<int>(Checked(LinuxCall(kUtimensat, kWorkingFolder, reinterpret_cast<long>(path),
                                              times ? reinterpret_cast<long>(spans) : 0, 0)));
}

// newlib's own stops at "not implemented": it makes no folders.
char *mkdtemp(char *pattern) {
    static unsigned long next = 0;
    const size_t length = pattern ? strlen(pattern) : 0;
    if (length < 6 || strcmp(pattern + length - 6, "XXXXXX") != 0) {
        errno = EINVAL;
        return nullptr;
    }
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 10000; ++attempt) {
        unsigned long n = ++next * 2654435761ul + static_cast<unsigned long>(attempt);
        for (size_t i = length - 6; i < length; ++i, n /= 36) pattern[i] = kLetters[n % 36];
        if (mkdir(pattern, 0700) == 0) return pattern;
        if (errno != EEXIST) return nullptr;
    }
    return nullptr;
}

// The 64-bit length goes in an even pair of registers (r2, r3).
int truncate(const char *path, off_t length) {
    const unsigned long long value = static_cast<unsigned long long>(length);
    return static_cast<int>(Checked(LinuxCall(kTruncate64, reinterpret_cast<long>(path), 0,
                                              static_cast<long>(value & 0xFFFFFFFFu), static_cast<long>(value >> 32))));
}

int chdir(const char *path) { return PathCall(kChdir, path); }

char *getcwd(char *buffer, size_t size) {
    if (!buffer || size == 0) {
        errno = EINVAL;
        return nullptr;
    }
    return Checked(LinuxCall(kGetcwd, reinterpret_cast<long>(buffer), static_cast<long>(size))) < 0 ? nullptr
                                                                                                  : buffer;
}

int symlink(const char *target, const char *path) {
    return static_cast<int>(Checked(LinuxCall(kSymlink, reinterpret_cast<long>(target), reinterpret_cast<long>(path))));
}

ssize_t readlink(const char *__restrict path, char *__restrict buffer, size_t size) {
    return Checked(LinuxCall(kReadlink, reinterpret_cast<long>(path), reinterpret_cast<long>(buffer),
                             static_cast<long>(size)));
}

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
