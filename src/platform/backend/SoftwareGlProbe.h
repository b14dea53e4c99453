#pragma once
// Tells whether a window's "accelerated" renderer is in fact OpenGL rasterized on the CPU (Mesa's
// llvmpipe, softpipe or swrast, as under Xvfb or in a virtual machine). Such a renderer redraws the
// whole window on several cores every frame; SDL's own software renderer draws the same interface
// for a fraction of that.

#include <SDL2/SDL.h>

#include <string_view>

namespace engine {

// `glRenderer` is OpenGL's GL_RENDERER string.
bool isSoftwareRasterizer(std::string_view glRenderer);

// True when `renderer` draws through OpenGL and its context is a software rasterizer.
bool drawsWithSoftwareGl(SDL_Renderer* renderer);

}  // namespace engine
