// In a browser the renderer draws with WebGL, whatever rasterizes it: there is no OpenGL
// context to ask, and SDL's software renderer would only be slower.

#include "platform/backend/SoftwareGlProbe.h"

namespace engine {

bool isSoftwareRasterizer(std::string_view) { return false; }
bool drawsWithSoftwareGl(SDL_Renderer*) { return false; }
bool rememberedSoftwareGl(std::string_view) { return false; }
void rememberSoftwareGl(std::string_view) {}

}  // namespace engine
