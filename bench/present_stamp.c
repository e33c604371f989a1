// Preloaded into a desktop game by scripts/bench-start.sh: writes the wall-clock time of the
// first presented frame, the moment the first picture reaches the screen, to the file named by
// PLATEWISE_PRESENT_STAMP. The game itself is unchanged; the script subtracts the time at which it
// started the process. It stamps SDL_RenderPresent (this game, and the peers that draw through
// SDL's renderer) and the GL buffer swaps (the peers that draw with GL themselves).
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

typedef struct SDL_Renderer SDL_Renderer;
typedef struct SDL_Window SDL_Window;
typedef struct _XDisplay Display;
typedef unsigned long GLXDrawable;

static void stamp(void) {
    static int stamped = 0;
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

void SDL_RenderPresent(SDL_Renderer* renderer) {
    static void (*real)(SDL_Renderer*) = NULL;
    if (!real) real = (void (*)(SDL_Renderer*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
    real(renderer);
    stamp();
}

void SDL_GL_SwapWindow(SDL_Window* window) {
    static void (*real)(SDL_Window*) = NULL;
    if (!real) real = (void (*)(SDL_Window*))dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
    if (real) real(window);
    stamp();
}

void glXSwapBuffers(Display* display, GLXDrawable drawable) {
    static void (*real)(Display*, GLXDrawable) = NULL;
    if (!real) real = (void (*)(Display*, GLXDrawable))dlsym(RTLD_NEXT, "glXSwapBuffers");
    if (real) real(display, drawable);
    stamp();
}
