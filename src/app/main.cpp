// huroof: the app's entry point. Parses the command line, chooses the backend, opens the first
// scene and runs the frame loop, or an automation script that drives it.

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "app/Bindings.h"
#include "app/ScriptRunner.h"
#include "app/SettingsFile.h"
#include "catalog/AppSettings.h"
#include "catalog/CatalogFile.h"
#include "lessons/ReviewDay.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/backend/Backends.h"
#include "platform/engine/Application.h"
#include "platform/engine/Context.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Module.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Task.h"
#include "platform/engine/Trace.h"
#include "platform/media/BackgroundDecoding.h"
#include "platform/media/Mixer.h"
#include "platform/media/VideoPlayer.h"
#include "platform/store/DataFolder.h"
#include "platform/store/Resources.h"
#include "platform/ui/UiSystems.h"
#include "scenes/Scenes.h"
#include "shell/ParentSettings.h"

namespace {

// $XDG_CONFIG_HOME/huroof/settings.ini, or ~/.config/huroof/settings.ini; read when it exists.
std::string defaultSettingsFile() {
  // An empty variable counts as unset; otherwise the path would start at the root folder.
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
    return std::string(xdg) + "/huroof/settings.ini";
  const char* home = std::getenv("HOME");
  return std::string(home ? home : ".") + "/.config/huroof/settings.ini";
}

}  // namespace

#ifndef HUROOF_DEFAULT_RESOURCES
#define HUROOF_DEFAULT_RESOURCES "assets"
#endif
#ifndef HUROOF_INSTALLED_RESOURCES
#define HUROOF_INSTALLED_RESOURCES "../share/huroof"
#endif

namespace {

// An installed binary reads the resources installed beside it (bin/../share/huroof); one in a
// build tree reads the source tree's.
std::string defaultResources() {
  std::filesystem::path installed = engine::executableFolder() / HUROOF_INSTALLED_RESOURCES;
  std::error_code error;
  // The overload with an error code answers false for a folder that cannot be examined, where the
  // other would throw. Normalising turns /usr/bin/../share/huroof into /usr/share/huroof.
  if (std::filesystem::is_directory(installed, error)) return installed.lexically_normal().string();
  return HUROOF_DEFAULT_RESOURCES;
}

}  // namespace

// Startup runs in a fixed order: options, settings file, engine state, backend, bindings, scenes.
// A backend that cannot be made, an unknown scene and a failed script each give exit status 1.
int main(int argc, char** argv) {
  // Everything the engine keeps, for the run, freed after everything that uses it.
  engine::Context engine;
  CLI::App cli{"Huroof: the letters of the Arabic alphabet, for children and beginners"};
  engine::BackendOptions backendOptions;
  std::string script, traceFile, platform;
  std::string resources = defaultResources();
  std::string data = engine::DataFolder::defaultPath().string();
  std::string sceneName = "Main";
  // Options write straight into the variables bound here, so these must outlive both the parse and
  // the settings file, and their initial values are the defaults.
  cli.add_flag("--headless", backendOptions.headless,
               "No window: fixed-step time, offscreen drawing");
  cli.add_option("--script", script, "Run an automation script, then quit")
      ->check(CLI::ExistingFile);
  cli.add_option("--trace", traceFile,
                 "Write the trace log to this file instead of standard error");
  cli.add_option("--resources", resources, "Folder of the packaged resources")
      ->check(CLI::ExistingDirectory);
  cli.add_option("--data", data, "Persistent data folder");
  cli.add_option("--platform", platform, "Act as this platform")
      ->check(CLI::IsMember({"android", "ios", "web", "other"}));
  cli.add_option("--fps", backendOptions.framesPerSecond, "Frames per second of the headless clock")
      ->check(CLI::Range(1, 1000));
  cli.add_option("--scene", sceneName, "The scene to open first");
  cli.add_option("--width", backendOptions.width, "Window width in pixels")
      ->check(CLI::Range(160, 8192));
  cli.add_option("--height", backendOptions.height, "Window height in pixels")
      ->check(CLI::Range(120, 8192));
  // The app's settings, read into one value that is current for the run.
  AppSettings settings;
  // The online video mode and where its video links files come from.
  std::string appId = engine::Application::identifier();
  cli.add_flag("--online-videos", settings.iS_OnLineVideos,
               "Play each lesson's videos from the addresses of its links file");
  cli.add_option("--content-server", settings.DefaultPrePath,
                 "Base address of the video links files (APP-ID/u1l3.txt below it)")
      ->check([](const std::string& url) {
        // CLI11 takes an empty string from a check as acceptance and any other as the error
        // message.
        return url.starts_with("http://") || url.starts_with("https://")
                   ? std::string{}
                   : std::string("an http or https address is needed");
      });
  cli.add_option("--app-id", appId, "The application identifier that names its links folder");
  cli.add_option("--probe", settings.ProbeAddress, "The address the connectivity check fetches");
  // How long each use of the network waits for its server before it gives up, in milliseconds.
  int streamTimeout = static_cast<int>(engine::VideoPlayer::streamTimeout.count());
  cli.add_option("--probe-timeout", settings.ProbeTimeoutMs,
                 "Milliseconds the connectivity check may take")
      ->check(CLI::Range(1, 3000));
  cli.add_option("--links-timeout", settings.LinksFileTimeoutMs,
                 "Milliseconds the download of a video links file may take")
      ->check(CLI::Range(1, 600000));
  cli.add_option("--sound-timeout", settings.WebSoundTimeoutMs,
                 "Milliseconds the download of a web sound may take")
      ->check(CLI::Range(1, 600000));
  cli.add_option("--stream-timeout", streamTimeout,
                 "Milliseconds a video stream may wait for its server, to open and at each read")
      ->check(CLI::Range(1, 600000));
  cli.add_flag("--show-fps-meter", settings.showFpsMeter,
               "Show the frame rate and the ad status in a corner of the main screen");
  cli.add_option("--today", settings.Today,
                 "The day the lessons count in, YYYY-MM-DD (the local calendar's by default)")
      ->check([](const std::string& date) {
        return lessons::dayOfDate(date) ? std::string{}
                                        : std::string("a date YYYY-MM-DD is needed");
      });
  std::string settingsFile = defaultSettingsFile();
  // Works on the command line only: applySettings skips this name, so one settings file cannot
  // lead to another.
  cli.add_option("--settings", settingsFile, "Read these options from a settings file");
  // The macro returns from main by itself after --help or a parse error, with CLI11's exit code.
  // No backend, scene or mixer exists yet, so there is nothing to shut down.
  CLI11_PARSE(cli, argc, argv);

  // Set before the settings file is read, so that complaints about its lines already reach the
  // chosen trace file.
  if (!traceFile.empty()) engine::setTraceFile(traceFile);
  const std::string tracedTo = traceFile;
  app::applySettingsFile(cli, settingsFile);
  // The settings file may name a trace file only when the command line did not. With no --trace
  // and a line trace=log.txt, tracedTo is empty and traceFile is log.txt, so the trace moves there
  // from this point on.
  if (traceFile != tracedTo) engine::setTraceFile(traceFile);
  // Only a script reads the trace back (expect-trace).
  if (script.empty()) engine::keepTraceHistory(false);
  if (!platform.empty()) engine::Application::setPlatform(platform);
  if (!settings.DefaultPrePath.ends_with("/")) settings.DefaultPrePath += "/";
  // The settings are moved away here, so the local must not be read afterwards, and any change to
  // it has to come before this line.
  AppSettingsScope appSettings(std::move(settings));
  engine::Resources::setRoot(resources);
  catalog::loadPackagedCatalog();
  engine::DataFolder::setPath(data);
  engine::Application::setIdentifier(appId);
  // The option is held as a plain int of milliseconds, which started as the player's own default;
  // the result goes back as a duration.
  engine::VideoPlayer::streamTimeout = std::chrono::milliseconds(streamTimeout);

  auto made = engine::makeBackend(backendOptions);
  if (!made) {
    std::cerr << "huroof: " << made.error() << '\n';
    return 1;
  }
  std::unique_ptr<engine::Backend> backend = std::move(made).take();
  // The loop gets a bare pointer while this function keeps ownership. The backend lives until main
  // returns, after the shutdown calls below, and goes before the engine context, which was
  // declared earlier.
  engine::FrameLoop::setBackend(backend.get());
  engine::installUiSystems();
  // No ad SDK runs on the desktop: the simulated network stands in for it.
  ads::SimulatedAdNetwork::install();
  engine::Mixer::open(!backendOptions.headless);
  ParentSettings::load();
  app::registerBindings();
  scenes::registerScenes();
  // The name can be checked only now, because scenes are known only once they are registered.
  if (!engine::SceneManager::hasScene(sceneName)) {
    std::cerr << "huroof: no scene named \"" << sceneName << "\"\n";
    return 1;
  }
  // Loaded before a script starts, so its first command already has a current scene.
  engine::SceneManager::loadSceneNow(sceneName);

  int status = 0;
  if (!script.empty()) {
    app::ScriptRunner runner(std::cout);
    // Printed results go to standard output and the failure to standard error. A failed script
    // only sets the status, so the shutdown below still runs.
    if (auto run = runner.runFile(script); !run) {
      std::cerr << run.error() << '\n';
      status = 1;
    }
  } else {
    engine::FrameLoop::run();
  }
  // The order matters: background work stops before the scene is unloaded, so it does not run on
  // while the scene's objects go away. The ad network and the mixer are taken down after the
  // scene, whose components may still use them while being destroyed.
  engine::TaskPool::shared().stop();
  engine::stopBackgroundDecoding();
  engine::SceneManager::unload();
  ads::AdSdk::install(nullptr);
  engine::Mixer::close();
  return status;
}
