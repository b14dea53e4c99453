#pragma once
// What the SDL window's host does differently, a desktop's window manager or a browser's page
// (SdlHost.cpp and SdlHost.web.cpp): the rest of SdlBackend is the same on both.

#include <cstdint>
#include <string_view>

namespace engine {

// The backend's name: "desktop" or "web".
std::string_view sdlHostName();
// The window's flags: resizable; in a browser also of the screen's pixel density (a phone's two or
// three pixels to the page's unit), so that the canvas is drawn sharp.
std::uint32_t sdlHostWindowFlags();
// Whether the app shapes its window (its size, its orientation): a desktop window takes what the
// app asks for; a page's canvas is the page, in whatever orientation the device is held.
bool sdlHostShapesWindow();
// After a frame that started at `frameStart` (SDL's performance counter): frames are paced to
// about 60 a second, on a desktop by sleeping, in a browser by its own animation frames.
void sdlHostPaceFrame(std::uint64_t frameStart);

}  // namespace engine
