/*
 * Finds out whether the accelerated renderer is OpenGL run on the CPU, and keeps that verdict
 * between starts. One half looks for known rasterizer names in the live context's renderer string.
 * The other keeps a small file whose text is the display's name and whose modification time is the
 * verdict's age. Only a positive verdict is stored, so a missing, expired or differing file reads
 * as false.
 */
#include "platform/backend/SoftwareGlProbe.h"

#include <SDL2/SDL_opengl.h>

#include <array>
#include <chrono>
#include <filesystem>

#include "platform/engine/Trace.h"
#include "platform/store/DataFolder.h"

namespace engine {

bool isSoftwareRasterizer(std::string_view glRenderer) {
  constexpr std::array<std::string_view, 4> names{"llvmpipe", "softpipe", "swrast",
                                                  "Software Rasterizer"};
  for (std::string_view name : names)
    if (glRenderer.find(name) != std::string_view::npos) return true;
  return false;
}

bool drawsWithSoftwareGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return false;
  // The first six letters take in SDL's OpenGL ES renderers as well, such as "opengles2".
  if (std::string_view(info.name).substr(0, 6) != "opengl") return false;
  // The renderer's context is current once it is created.
  using GetString = const GLubyte*(APIENTRY*)(GLenum);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const GLubyte* name = getString ? getString(GL_RENDERER) : nullptr;
  return name && isSoftwareRasterizer(reinterpret_cast<const char*>(name));
}

namespace {
constexpr std::string_view VerdictFile = "software-gl";
}  // namespace

bool rememberedSoftwareGl(std::string_view display) {
  auto kept = DataFolder::read(VerdictFile, 4096);
  if (!kept || kept.value() != display) return false;
  std::error_code error;
  const auto written = std::filesystem::last_write_time(DataFolder::path() / VerdictFile, error);
  // An unreadable time counts as no verdict, so the renderer is asked again.
  return !error && std::filesystem::file_time_type::clock::now() - written <
                       std::chrono::days(SoftwareGlVerdictDays);
}

void rememberSoftwareGl(std::string_view display) {
  if (auto written = DataFolder::write(VerdictFile, display); !written)
    trace(cat("cannot keep the renderer's verdict: ", written.error()));
}

}  // namespace engine
