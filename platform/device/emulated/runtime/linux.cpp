/*
 * Traps into the Linux kernel for a raw result, which Checked turns into the C convention of -1
 * with errno set.
 */
#include "platform/device/emulated/runtime/linux.h"

#include <errno.h>

namespace padkit {
namespace emulated {

long LinuxCall(long number, long a, long b, long c, long d, long e, long f) {
    register long r0 __asm__("r0") = a;
    register long r1 __asm__("r1") = b;
    register long r2 __asm__("r2") = c;
    register long r3 __asm__("r3") = d;
    register long r4 __asm__("r4") = e;
    register long r5 __asm__("r5") = f;
    register long r7 __asm__("r7") = number;
    // The "memory" clobber makes the compiler finish pending stores first and reload afterwards,
    // since the kernel reads and writes buffers through pointer arguments.
    __asm__ volatile("svc #0"
                     : "+r"(r0)
                     : "r"(r1), "r"(r2), "r"(r3), "r"(r4), "r"(r5), "r"(r7)
                     : "memory");
    return r0;
}

int ErrnoOf(long linuxError) {
    switch (linuxError) {
    case 36: return ENAMETOOLONG;
    case 38: return ENOSYS;
    case 39: return ENOTEMPTY;
    case 40: return ELOOP;
    case 95: return EOPNOTSUPP;
    default: return static_cast<int>(linuxError);  // the same numbers up to 34
    }
}

long Checked(long result) {
    // Only -4095 to -1 are errors: a mapping at 0x900E0000 is negative as a 32-bit long, yet
    // passes through unchanged.
    if (result >= 0 || result < -4095) return result;
    errno = ErrnoOf(-result);
    return -1;
}

}  // namespace emulated
}  // namespace padkit
