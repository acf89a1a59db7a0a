// The emulated handheld's keypad, driven by the desktop's key script.
//
// The toolkit's device half reads the keypad rows with its own loads from
// 0x900E0010 ... 0x900E001E, as on the handheld. Here that page is mapped
// with no access at all, so each load faults; the fault is answered with the
// row the script shows at that moment and the load is stepped over. Each
// load is thus one raw read, one tick of the script's virtual time, exactly
// as each wPlatform_KeypadRow call is on the desktop, and a run here follows
// the same keys at the same reads as the desktop's.
#include <stdio.h>
#include <stdlib.h>

#include <SDL/SDL.h>
#include <os.h>

#include "padkit/platform.h"
#include "platform/device/emulated/runtime/linux.h"
#include "platform/host/keypad_internal.h"

using namespace padkit;
using namespace padkit::host;
using namespace padkit::emulated;

namespace {

constexpr unsigned long kPage = 0x900E0000ul;
constexpr unsigned long kPageSize = 4096;
constexpr int kFirstRow = 0x10;
constexpr int kLastRow = 0x1e;

// The kernel's records for a signal handler on ARM.
struct LinuxSigaction {
    void (*handler)(int, void *, void *);
    unsigned long flags;
    void (*restorer)();
    unsigned long mask[2];
};
constexpr unsigned long kSaSiginfo = 4;
constexpr unsigned long kSaRestorer = 0x04000000;
constexpr int kSigsegv = 11;

// The registers a signal handler sees (the ucontext's sigcontext).
struct Registers {
    unsigned long trapNo, errorCode, oldMask;
    unsigned long r[16];  // r0 ... r10, fp, ip, sp, lr, pc
    unsigned long cpsr;
    unsigned long faultAddress;
};
constexpr unsigned long kRegistersOffset = 20;  // after uc_flags, uc_link, uc_stack
constexpr unsigned long kThumbBit = 1ul << 5;

extern "C" void padkit_emulated_sigreturn();
__asm__(".text\n.arm\n.globl padkit_emulated_sigreturn\npadkit_emulated_sigreturn:\n"
        "mov r7, #173\nsvc #0\n");

[[noreturn]] void Fail(const char *what, unsigned long value) {
    fprintf(stderr, "padkit emulated keypad: %s (0x%08lx)\n", what, value);
    exit(4);
}

// One raw read of the keys held, as the desktop's scripted keypad makes it:
// a headless run without a script says once, as the desktop's does, that
// every screen is cancelled with Esc.
KeySet Read() {
    ScriptDrives();  // always true: no desktop keyboard here
    return ScriptRead();
}

// One raw read of the keypad: the eight rows as the script shows them now.
void ReadRows(unsigned short rows[8]) {
    const KeySet held = Read();
    for (int i = 0; i < 8; ++i) rows[i] = RowFor(held, kFirstRow + 2 * i, HardwareTouchpad(), HardwareColour());
}

// The value a load of `size` bytes at page offset `offset` reads: the rows'
// bytes (one read for the whole load), or 0 away from the rows.
unsigned long Load(unsigned long offset, int size) {
    if (offset + size <= static_cast<unsigned long>(kFirstRow) || offset > static_cast<unsigned long>(kLastRow + 1))
        return 0;
    unsigned short rows[8];
    ReadRows(rows);
    unsigned long value = 0;
    for (int i = size - 1; i >= 0; --i) {
        const unsigned long at = offset + i;
        unsigned long byte = 0;
        if (at >= static_cast<unsigned long>(kFirstRow) && at <= static_cast<unsigned long>(kLastRow + 1)) {
            const unsigned short row = rows[(at - kFirstRow) / 2];
            byte = (at & 1) ? row >> 8 : row & 0xFF;
        }
        value = (value << 8) | byte;
    }
    return value;
}

// Answers a load from the keypad page: decodes the ARM load at pc, gives its
// register the value, writes the base back where the instruction says so,
// and steps over it.
void OnFault(int, void *info, void *context) {
    Registers &regs = *reinterpret_cast<Registers *>(static_cast<char *>(context) + kRegistersOffset);
    const unsigned long address = reinterpret_cast<unsigned long *>(info)[3];  // si_addr
    if (address < kPage || address >= kPage + kPageSize) Fail("fault outside the keypad page", address);
    if (regs.cpsr & kThumbBit) Fail("Thumb load from the keypad page", regs.r[15]);
    const unsigned long op = *reinterpret_cast<const unsigned long *>(regs.r[15]);
    const unsigned rn = (op >> 16) & 15, rt = (op >> 12) & 15;
    const bool pre = (op >> 24) & 1, up = (op >> 23) & 1, back = (op >> 21) & 1, load = (op >> 20) & 1;
    if (!load || rt == 15) Fail("not a load from the keypad page", op);
    unsigned long offset;
    unsigned long value;
    if ((op & 0x0E000090) == 0x00000090 && (op & 0x60) != 0) {
        // LDRH, LDRSB, LDRSH: an 8-bit immediate or a register.
        offset = ((op >> 22) & 1) ? (((op >> 4) & 0xF0) | (op & 0xF)) : regs.r[op & 15];
        const unsigned kind = (op >> 5) & 3;
        value = Load(address - kPage, kind == 2 ? 1 : 2);
        if (kind == 2) value = static_cast<unsigned long>(static_cast<long>(static_cast<signed char>(value)));
        if (kind == 3) value = static_cast<unsigned long>(static_cast<long>(static_cast<short>(value)));
    } else if ((op & 0x0C000000) == 0x04000000) {
        // LDR, LDRB: a 12-bit immediate or an unshifted register.
        if (((op >> 25) & 1) && (op & 0xFF0) != 0) Fail("shifted register load from the keypad page", op);
        offset = ((op >> 25) & 1) ? regs.r[op & 15] : (op & 0xFFF);
        value = Load(address - kPage, ((op >> 22) & 1) ? 1 : 4);
    } else {
        Fail("load from the keypad page not understood", op);
    }
    if (!pre || back) regs.r[rn] = up ? regs.r[rn] + offset : regs.r[rn] - offset;
    regs.r[rt] = value;
    regs.r[15] += 4;
}

// Maps the keypad page and takes its faults, before the program starts.
__attribute__((constructor(101))) void MapKeypad() {
    constexpr long kNoAccess = 0, kPrivate = 0x02, kAnonymous = 0x20, kFixedNoReplace = 0x100000;
    const long at = LinuxCall(kMmap2, static_cast<long>(kPage), kPageSize, kNoAccess,
                              kPrivate | kAnonymous | kFixedNoReplace, -1, 0);
    if (static_cast<unsigned long>(at) != kPage) Fail("cannot map the keypad page", static_cast<unsigned long>(at));
    LinuxSigaction action = {OnFault, kSaSiginfo | kSaRestorer, padkit_emulated_sigreturn, {0, 0}};
    if (LinuxCall(kRtSigaction, kSigsegv, reinterpret_cast<long>(&action), 0, 8) != 0)
        Fail("cannot take the keypad page's faults", 0);
}

}  // namespace

namespace padkit {
namespace host {

// No desktop keyboard here: the script always drives.
bool LiveKeyboardOpen() { return false; }

}  // namespace host
}  // namespace padkit

extern "C" {

int hwtype(void) { return HardwareColour() ? 1 : 0; }

int _is_touchpad(void) { return HardwareTouchpad() ? 1 : 0; }

int touchpad_arrow_pressed(tpad_arrow_t arrow) {
    const KeySet held = Read();
    if (!HardwareTouchpad() || arrow < TPAD_ARROW_UP || arrow > TPAD_ARROW_CLICK) return 0;
    // The zones are numbered alike: 1 up ... 8 left-up, 9 the centre.
    return ZoneFor(held) == static_cast<int>(arrow) ? 1 : 0;
}

int any_key_pressed(void) { return Read().Any() ? 1 : 0; }

void wait_key_pressed(void) {
    ScriptDrives();
    ScriptWaitKey();
}

void wait_no_key_pressed(void) {
    ScriptDrives();
    ScriptWaitNoKey();
}

}  // extern "C"

// A script's shot is a BMP file of the toolkit's screen, as on the desktop.
bool padkit::host::SaveShot(const char *file) {
    SDL_Surface *screen = wPlatform_Screen();
    return screen && SDL_SaveBMP(screen, file) == 0;
}
