// Preloaded into the desktop game by scripts/bench-start.sh: writes the wall-clock time of the
// first SDL_RenderPresent, the moment the first picture reaches the screen, to the file named by
// PLATEWISE_PRESENT_STAMP. The game itself is unchanged; the script subtracts the time at which it
// started the process.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

typedef struct SDL_Renderer SDL_Renderer;

void SDL_RenderPresent(SDL_Renderer* renderer) {
    static void (*real)(SDL_Renderer*) = NULL;
    static int stamped = 0;
    if (!real) real = (void (*)(SDL_Renderer*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
    real(renderer);
    if (stamped) return;
    stamped = 1;
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    const char* path = getenv("PLATEWISE_PRESENT_STAMP");
    FILE* out = path ? fopen(path, "w") : NULL;
    if (!out) return;
    fprintf(out, "%lld\n", (long long)now.tv_sec * 1000000000LL + now.tv_nsec);
    fclose(out);
}
