// The emulator's Linux system calls, made directly: qemu-arm serves them
// beside the semihosting calls newlib's rdimon makes. Each returns what the
// kernel does: a result >= 0, or minus a Linux error number.
#ifndef PADKIT_EMULATED_LINUX_H
#define PADKIT_EMULATED_LINUX_H

#include <stdint.h>

namespace padkit {
namespace emulated {

long LinuxCall(long number, long a = 0, long b = 0, long c = 0, long d = 0, long e = 0, long f = 0);

// The call numbers of the ARM EABI.
enum LinuxNumber : long {
    kRead = 3,
    kOpen = 5,
    kClose = 6,
    kUnlink = 10,
    kChdir = 12,
    kMknod = 14,
    kGetpid = 20,
    kAccess = 33,
    kRename = 38,
    kMkdir = 39,
    kRmdir = 40,
    kSymlink = 83,
    kReadlink = 85,
    kRtSigreturn = 173,
    kRtSigaction = 174,
    kGetcwd = 183,
    kMmap2 = 192,
    kTruncate64 = 193,
    kStat64 = 195,
    kLstat64 = 196,
    kGetdents64 = 217,
    kUtimensat = 348,
};

// Open flags and mmap values of Linux on ARM.
constexpr long kLinuxReadOnly = 0;
constexpr long kLinuxDirectory = 040000;
constexpr long kLinuxCloexec = 02000000;

// The file record of stat64 and lstat64 on ARM EABI.
struct LinuxStat {
    unsigned long long dev;
    unsigned char pad0[4];
    unsigned long shortIno;
    unsigned int mode;
    unsigned int nlink;
    unsigned long uid;
    unsigned long gid;
    unsigned long long rdev;
    unsigned char pad3[4];
    long long size;
    unsigned long blksize;
    unsigned long long blocks;
    unsigned long atime, atimeNsec;
    unsigned long mtime, mtimeNsec;
    unsigned long ctime, ctimeNsec;
    unsigned long long ino;
};
static_assert(sizeof(LinuxStat) == 104, "the ARM EABI stat64 record");

// The C library's errno for a Linux error number (the two differ above 34).
int ErrnoOf(long linuxError);

// Sets errno from a failed call's result and gives -1, or gives the result.
long Checked(long result);

}  // namespace emulated
}  // namespace padkit

#endif
