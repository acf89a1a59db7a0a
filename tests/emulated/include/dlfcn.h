/* The dynamic look-ups the suite makes: SDL's own SDL_Flip and
 * SDL_SaveBMP_RW behind the suite's watchers of them, and readdir and
 * closedir behind the gallery's sorted listing. A static program has no
 * dynamic linker; the suite links with --wrap for those and builds each
 * watcher as __wrap_NAME, so the "next" NAME is __real_NAME. */
#ifndef PADKIT_EMULATED_DLFCN_H
#define PADKIT_EMULATED_DLFCN_H

#ifdef __cplusplus
extern "C" {
#endif

#define RTLD_NEXT ((void *)-1)

/* __real_NAME for those names with RTLD_NEXT (null when the program does
 * not wrap it); null for anything else. */
void *dlsym(void *handle, const char *name);

#ifdef __cplusplus
}
#endif
#endif
