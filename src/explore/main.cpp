// huroof-explore: walks the learner scenes of the headless app by a child's taps and reports dead
// ends, controls that do nothing, screens it cannot reach and error lines (docs/reliability.md).

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "explore/Explorer.h"
#include "explore/Report.h"
#include "scenes/Scenes.h"

namespace {

// A port on 127.0.0.1 that nothing listens on: the lesson tap's network check is refused at once,
// and no run waits on the network.
int refusedPort() {
  // The address leaves the port at 0, so bind takes a free port of the kernel's choosing and
  // getsockname reads back which one. The socket never calls listen, so a connection to that port
  // is refused.
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  // Stands when the socket, the bind or the name lookup fails, so the caller has a port number in
  // every case.
  int port = 9;
  if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
    port = ntohs(address.sin_port);
  if (fd >= 0) ::close(fd);
  return port;
}

// "1:1,2:1" as (unit, lesson) pairs; "all" as none.
std::optional<std::set<std::pair<int, int>>> parseLessons(const std::string& text) {
  if (text == "all") return std::nullopt;
  std::set<std::pair<int, int>> lessons;
  std::istringstream in(text);
  std::string item;
  // An empty piece, as in "1:1,,2:1", fails the read below and throws; a comma at the very end
  // yields no further piece and passes.
  while (std::getline(in, item, ',')) {
    int unit = 0, lesson = 0;
    char colon = 0;
    std::istringstream one(item);
    if (!(one >> unit >> colon >> lesson) || colon != ':')
      throw CLI::ValidationError("--lessons", "\"" + item + "\" is not UNIT:LESSON");
    // A lesson named twice counts once, since the set drops repeats.
    lessons.insert({unit, lesson});
  }
  return lessons;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{
      "Walks the learner scenes of Huroof by taps and reports what a child would get stuck on"};
  explore::ExploreOptions options;
  // Kept apart from the list below, which --scene overwrites: the check needs the full set of
  // names, and without --scene every learner scene is walked.
  const std::vector<std::string> learnerScenes = scenes::learnerScenes();
  std::vector<std::string> scenes = learnerScenes;
  std::string lessons = "all";
  // The default is the huroof program beside this one, found through the running executable's own
  // path and so the same from any working directory.
  std::string binary =
      (std::filesystem::canonical("/proc/self/exe").parent_path() / "huroof").string();
  std::vector<std::string> appArguments;
  cli.add_option("--scene", scenes, "The scenes to walk, each from its start")
      ->check(CLI::IsMember(learnerScenes));
  cli.add_option("--lessons", lessons, "The main screen's lessons to open: UNIT:LESSON,... or all")
      ->capture_default_str();
  cli.add_option("--seed", options.seed, "Orders the moves tried and seeds the lessons' shuffle")
      ->capture_default_str();
  cli.add_option("--max-states", options.maxStates, "States kept per scene at most")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  cli.add_option("--max-seconds", options.maxSeconds, "Seconds of walking per scene at most")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  cli.add_option("--jobs", options.jobs, "Runs of the app at once")
      ->check(CLI::Range(1, 64))
      ->capture_default_str();
  cli.add_option("--batch", options.batch,
                 "Probes made in one run of the app, the scene loaded anew before each")
      ->check(CLI::Range(1, 1000))
      ->capture_default_str();
  cli.add_option("--known-after", options.knownAfter,
                 "A tap that did the same from this many states of a lesson is not made again (0: "
                 "always made)")
      ->check(CLI::NonNegativeNumber)
      ->capture_default_str();
  cli.add_option("--settle-frames", options.settleFrames, "Frames run after each move")
      ->check(CLI::Range(1, 600))
      ->capture_default_str();
  std::vector<std::string> allowed;
  cli.add_option(
      "--allow", allowed,
      "A finding not to fail on, KIND:SUBJECT (\"no change:GotoBTN\", \"not reached:page 3\")");
  cli.add_flag("--list-states", options.listStates, "List the path of every state kept");
  cli.add_option("--scripts", options.scriptsFolder,
                 "Write a script that reaches each state kept into this folder (SCENE-N.script)")
      ->check(CLI::ExistingDirectory);
  cli.add_option("--binary", binary, "The huroof program")->check(CLI::ExistingFile);
  cli.add_option("--app-arg", appArguments,
                 "An argument for every run of the app (--app-arg=--width --app-arg=720)");
  // Returns from main on a bad option and also after --help, so nothing below runs without parsed
  // options.
  CLI11_PARSE(cli, argc, argv);
  options.allowed = {allowed.begin(), allowed.end()};
  // The lesson list is read after the parse macro and its own catch, so a bad one has to be caught
  // here; cli.exit prints the message and gives the exit code.
  try {
    options.lessons = parseLessons(lessons);
  } catch (const CLI::ValidationError& e) {
    return cli.exit(e);
  }

  std::vector<std::string> arguments = {
      "--probe", "http://127.0.0.1:" + std::to_string(refusedPort()) + "/generate_204",
      "--probe-timeout", "1000"};
  // The probe address and its timeout come first, and the --app-arg values follow in the order
  // given.
  arguments.insert(arguments.end(), appArguments.begin(), appArguments.end());
  explore::AppDriver driver({binary, arguments, options.seed, options.settleFrames});
  int findings = 0;
  for (const std::string& scene : scenes) {
    options.scene = scene;
    const explore::ExploreReport report = explore::explore(driver, options);
    // Flushed per scene, so a long run shows each report as soon as its walk ends.
    std::cout << explore::formatReport(report) << std::flush;
    findings += static_cast<int>(report.findings.size());
  }
  std::cout << findings << " findings\n";
  // Findings from all scenes are summed, so one in any scene makes the exit code 1 and a script
  // can tell.
  return findings == 0 ? 0 : 1;
}
