#pragma once
// The window's one GL include. On the desktop this is OpenGL 3.3 core, used only
// within its OpenGL ES 3.0 subset, so a browser build can take GLES3 in its place.
#if defined(__EMSCRIPTEN__)
#include <GLES3/gl3.h>
#else
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>
#endif
