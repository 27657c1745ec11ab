// The floor the window's figures are measured against: the same SDL2 window and
// OpenGL 3.3 core context the game asks for, cleared and presented, nothing drawn.
// Prints its figures one "name value" a line; bench/window_bench.sh reads them.
//
//   empty_window [FRAMES] [WxH]     (default 600 frames, 540x960)
#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>

namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point from) {
    return std::chrono::duration<double>(Clock::now() - from).count();
}

long PeakResidentBytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6) * 1024;
    return -1;
}

SDL_Window* OpenWindow(int width, int height) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    return SDL_CreateWindow("empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

}  // namespace

int main(int argc, char** argv) {
    const auto launched = Clock::now();
    const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 600;
    int width = 540, height = 960;
    if (argc > 2 && std::sscanf(argv[2], "%dx%d", &width, &height) != 2) {
        std::fprintf(stderr, "empty_window: expected a size WxH, got \"%s\"\n", argv[2]);
        return 2;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "empty_window: SDL video: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = OpenWindow(width, height);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "empty_window: no window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetSwapInterval(1);

    double firstFrame = 0.0, frameSeconds = 0.0;
    for (int i = 0; i < frames; ++i) {
        const auto begun = Clock::now();
        for (SDL_Event event; SDL_PollEvent(&event);) {
        }
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(window, &w, &h);
        glViewport(0, 0, w, h);
        glClearColor(0.1f, 0.1f, 0.2f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        SDL_GL_SwapWindow(window);
        if (i == 0)
            firstFrame = Since(launched);
        else
            frameSeconds += Since(begun);
    }
    std::printf("firstFrameSeconds %.6f\n", firstFrame);
    std::printf("frames %d\n", frames - 1);
    std::printf("frameSeconds %.9f\n", frames > 1 ? frameSeconds / (frames - 1) : 0.0);
    std::printf("peakResidentBytes %ld\n", PeakResidentBytes());
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
