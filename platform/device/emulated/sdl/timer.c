/* Time on the emulated handheld: a counter, not a clock, so that a run is
 * the same whatever the emulator's speed. SDL_Delay moves it on by the time
 * asked; each SDL_GetTicks moves it on by one millisecond, so that a loop
 * that waits for time to pass by asking for it always ends. Replaces SDL's
 * timer stub, which answers "unsupported" and 0. */
#include "SDL_timer.h"
#include "SDL_systimer.h"
#include "SDL_timer_c.h"

static Uint32 ticks = 0;

void SDL_StartTicks(void) { ticks = 0; }

Uint32 SDL_GetTicks(void) { return ticks++; }

void SDL_Delay(Uint32 ms) { ticks += ms; }

/* No timer thread and no alarms: SDL_AddTimer and SDL_SetTimer refuse. */
int SDL_SYS_TimerInit(void) { return 0; }

void SDL_SYS_TimerQuit(void) {}

int SDL_SYS_StartTimer(void) {
    SDL_SetError("Timers are not available on the emulated handheld");
    return -1;
}

void SDL_SYS_StopTimer(void) {}
