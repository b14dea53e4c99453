#pragma once
// Process-wide facts and requests of the app: the platform it runs on, quitting, opening a web
// address. The platform comes from the build and can be overridden (--platform) so that
// platform-specific rules can be run on the desktop.

#include <string>
#include <string_view>

namespace engine {

enum class Platform { Android, IPhone, Web, Other };

class Application {
 public:
  static Platform platform();
  static void setPlatform(Platform platform);
  // "android", "ios", "web" or "other"; nothing for an unknown name.
  static bool setPlatform(std::string_view name);

  // The app's application identifier ("org.huroof.letters" unless a setting gives another).
  static const std::string& identifier();
  static void setIdentifier(std::string identifier);

  // Whether the app may offer to quit: a page in a browser is closed by the browser's own means,
  // and the web's frame loop keeps running through a request to quit.
  static bool canQuit();
  static void quit();
  static bool quitRequested();
  static void clearQuit();

  // Hands a web address to the system's browser through the backend; only http and https are
  // opened.
  static bool openURL(std::string_view url);
};

// The platform comes from the build.
constexpr Platform buildPlatform() {
#if defined(__ANDROID__)
  return Platform::Android;
#elif defined(__APPLE__) && defined(TARGET_OS_IPHONE)
  return Platform::IPhone;
#elif defined(__EMSCRIPTEN__)
  return Platform::Web;
#else
  return Platform::Other;
#endif
}

// What one engine context keeps of the app (Context.h).
struct ApplicationState {
  Platform platform = buildPlatform();
  bool quit = false;
  std::string identifier = "org.huroof.letters";
};

}  // namespace engine
