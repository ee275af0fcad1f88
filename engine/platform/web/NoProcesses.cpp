// A browser page starts no programs. Emscripten's C library has posix_spawn (which always fails)
// but not posix_spawnp; the desktop's program launchers link against it, and in the browser
// build they are never called (links open through the page, see the app's web/main.cpp).
#include <spawn.h>

#include <cerrno>

extern "C" int posix_spawnp(pid_t*, const char*, const posix_spawn_file_actions_t*,
                            const posix_spawnattr_t*, char* const[], char* const[]) {
  return ENOSYS;
}
