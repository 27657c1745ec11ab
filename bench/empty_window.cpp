// The floor the window's figures are measured against: the same SDL2 window and
// OpenGL 3.3 core context the game asks for, cleared and presented, nothing drawn.
// Prints its figures one "name value" a line; bench/window_bench.sh reads them.
// With "triangle" it also draws one small triangle a frame: what merely drawing
// anything costs (the driver's compiler and rasteriser wake up), for reference.
//
//   empty_window [FRAMES] [WxH] [triangle]     (default 600 frames, 540x960)
#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>

// Makes glcorearb.h declare the OpenGL calls as plain functions, so it must come before that
// include; the calls below then link straight to the GL library, with no loader fetching pointers.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>

namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point from) {
    return std::chrono::duration<double>(Clock::now() - from).count();
}

// Processor time of the whole process, all its threads included, so work on threads a driver
// starts here counts too. Time spent blocked, such as waiting for the display, does not.
double ProcessCpuSeconds() {
    timespec now{};
    if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now) != 0) return 0.0;
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// A program and a buffer for one triangle in a corner; its vertex array is bound.
GLuint TriangleProgram() {
    const char* vertex =
        "#version 330 core\nlayout(location = 0) in vec2 p;\n"
        "void main() { gl_Position = vec4(p, 0.5, 1.0); }\n";
    const char* fragment =
        "#version 330 core\nout vec4 c;\nvoid main() { c = vec4(1.0, 0.5, 0.2, 1.0); }\n";
    GLuint program = glCreateProgram();
    for (auto [stage, text] :
         {std::pair{GL_VERTEX_SHADER, vertex}, {GL_FRAGMENT_SHADER, fragment}}) {
        GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &text, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // A shader that is still attached is only marked for deletion here; it lives on until the
        // program lets go of it, so the link below still works.
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    // Clip space runs from -1 to 1, so legs of 0.2 span a tenth of each side: about 54 by 96
    // pixels in a 540x960 drawable, at the bottom left.
    const float corner[] = {-1.0f, -1.0f, -0.8f, -1.0f, -1.0f, -0.8f};
    GLuint vao = 0, vbo = 0;
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    glGenBuffers(1, &vbo);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, sizeof corner, corner, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    // The index 0 matches the shader's layout(location = 0). Stride 0 means the pairs are tightly
    // packed, and the null pointer is an offset into the buffer bound above, so that binding has
    // to come first.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    return program;
}

// VmHWM is the kernel's high-water mark of resident memory, given in kB. atol skips the blanks
// after the six characters of "VmHWM:" and stops at the unit, so "VmHWM: 2048 kB" gives 2097152.
// The result is -1 if no such line is found.
long PeakResidentBytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6) * 1024;
    return -1;
}

SDL_Window* OpenWindow(int width, int height) {
    // SDL reads these attributes when it makes the window and its context, so they have to be set
    // before SDL_CreateWindow.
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
    // Taken before SDL starts, so the first frame's figure includes opening the window, making the
    // context and building the triangle's program.
    const auto launched = Clock::now();
    // atoi gives 0 for text that is not a number, and the max turns that, or a negative count,
    // into a single frame.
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
    // A failed window leaves the context null as well, so the one check below covers both
    // failures.
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "empty_window: no window: %s\n", SDL_GetError());
        return 1;
    }
    // Asks for a swap that waits for the display. The wall time of a frame then tends to the
    // refresh interval, about 16.7 ms at 60 Hz, and the processor time is what shows the work
    // done.
    SDL_GL_SetSwapInterval(1);
    const bool triangle = argc > 3 && std::strcmp(argv[3], "triangle") == 0;
    // Program 0 is never a real program in OpenGL, so it doubles as the "draw no triangle" flag in
    // the loop.
    const GLuint program = triangle ? TriangleProgram() : 0;

    double firstFrame = 0.0, frameSeconds = 0.0, frameCpuSeconds = 0.0;
    for (int i = 0; i < frames; ++i) {
        const auto begun = Clock::now();
        const double begunCpu = ProcessCpuSeconds();
        // Empties the event queue without acting on it; a request to close the window is dropped
        // too, and the run ends only at its frame count.
        for (SDL_Event event; SDL_PollEvent(&event);) {
        }
        int w = 0, h = 0;
        // On a high-density display the drawable can have more pixels than the window's size says,
        // and the window can be resized, so the size is asked for every frame.
        SDL_GL_GetDrawableSize(window, &w, &h);
        glViewport(0, 0, w, h);
        glClearColor(0.1f, 0.1f, 0.2f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        if (program) {
            glUseProgram(program);
            // Draws from the vertex array that TriangleProgram left bound; nothing in the loop
            // binds another.
            glDrawArrays(GL_TRIANGLES, 0, 3);
        }
        SDL_GL_SwapWindow(window);
        // The first frame is timed from launch and kept out of both sums, so start-up work does
        // not skew the averages.
        if (i == 0) {
            firstFrame = Since(launched);
        } else {
            frameSeconds += Since(begun);
            frameCpuSeconds += ProcessCpuSeconds() - begunCpu;
        }
    }
    std::printf("firstFrameSeconds %.6f\n", firstFrame);
    // The number of frames averaged, not drawn: 600 drawn gives 599. With one frame there is
    // nothing to average, and the two lines below print 0 instead of dividing by zero.
    std::printf("frames %d\n", frames - 1);
    std::printf("frameSeconds %.9f\n", frames > 1 ? frameSeconds / (frames - 1) : 0.0);
    std::printf("frameCpuSeconds %.9f\n", frames > 1 ? frameCpuSeconds / (frames - 1) : 0.0);
    std::printf("peakResidentBytes %ld\n", PeakResidentBytes());
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
