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

// The verdict of an earlier start, kept in the data folder: making the accelerated renderer only
// to find it software GL costs a start 30 ms and more, so the next start on the same display
// (`display` names it: the video driver and the display's name) makes the software one at once.
// A verdict older than SoftwareGlVerdictDays is asked again (a graphics driver may have come).
constexpr int SoftwareGlVerdictDays = 30;
bool rememberedSoftwareGl(std::string_view display);
void rememberSoftwareGl(std::string_view display);

}  // namespace engine
