/*
 * Keeps the platform, identifier and quit request in the current engine context: each call looks
 * the state up anew through app(), so a change holds for that context. quit() only raises a flag,
 * which stays set until clearQuit().
 */
#include "platform/engine/Application.h"

#include "platform/engine/Context.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Trace.h"

namespace engine {
namespace {

ApplicationState& app() { return Context::current().application; }

}  // namespace

Platform Application::platform() { return app().platform; }
void Application::setPlatform(Platform platform) { app().platform = platform; }

// Names match exactly, in lower case; an unknown one such as "Android" returns false and leaves
// the platform as it was.
bool Application::setPlatform(std::string_view name) {
  if (name == "android")
    app().platform = Platform::Android;
  else if (name == "ios")
    app().platform = Platform::IPhone;
  else if (name == "web")
    app().platform = Platform::Web;
  else if (name == "other")
    app().platform = Platform::Other;
  else
    return false;
  return true;
}

// The reference is to the context's own string, so a later setIdentifier() changes what its holder
// reads.
const std::string& Application::identifier() { return app().identifier; }
void Application::setIdentifier(std::string identifier) {
  app().identifier = std::move(identifier);
}

bool Application::canQuit() { return app().platform != Platform::Web; }
void Application::quit() { app().quit = true; }
bool Application::quitRequested() { return app().quit; }
void Application::clearQuit() { app().quit = false; }

bool Application::openURL(std::string_view url) {
  if (!url.starts_with("http://") && !url.starts_with("https://")) {
    traceError(cat("refused to open \"", url, "\": only http and https addresses are opened"));
    return false;
  }
  // Without a backend the result is false, with no trace; true means only that the address was
  // handed over.
  Backend* backend = FrameLoop::backend();
  if (!backend) return false;
  backend->openURL(std::string(url));
  return true;
}

}  // namespace engine
