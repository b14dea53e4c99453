#include "platform/engine/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include "platform/engine/Trace.h"

extern char** environ;

namespace engine {
namespace {

Platform buildPlatform() {
#if defined(__ANDROID__)
  return Platform::Android;
#elif defined(__APPLE__) && defined(TARGET_OS_IPHONE)
  return Platform::IPhone;
#else
  return Platform::Other;
#endif
}

struct AppState {
  Platform platform = buildPlatform();
  bool quit = false;
};

AppState& app() {
  static AppState s;
  return s;
}

}  // namespace

Platform Application::platform() { return app().platform; }
void Application::setPlatform(Platform platform) { app().platform = platform; }

bool Application::setPlatform(std::string_view name) {
  if (name == "android")
    app().platform = Platform::Android;
  else if (name == "ios")
    app().platform = Platform::IPhone;
  else if (name == "other")
    app().platform = Platform::Other;
  else
    return false;
  return true;
}

void Application::quit() { app().quit = true; }
bool Application::quitRequested() { return app().quit; }
void Application::clearQuit() { app().quit = false; }

bool Application::openURL(std::string_view url) {
  if (!url.starts_with("http://") && !url.starts_with("https://")) {
    traceError(cat("refused to open \"", url, "\": only http and https addresses are opened"));
    return false;
  }
  std::string address(url);
  char program[] = "xdg-open";
  char* argv[] = {program, address.data(), nullptr};
  pid_t pid;
  // No shell: the address is one argument, whatever it holds.
  if (posix_spawnp(&pid, program, nullptr, nullptr, argv, environ) != 0) return false;
  // Reap the opener when it exits, so it does not stay behind as a zombie.
  std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
  return true;
}

}  // namespace engine
