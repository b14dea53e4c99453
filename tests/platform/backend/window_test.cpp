// The desktop window under a private X server: a real click from xdotool on a gallery button runs
// its handler, and real typing into the gallery's input field changes its text.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/RunApp.h"
#include "support/SceneJson.h"

namespace {

using testing_support::readFile;

namespace fs = std::filesystem;

// Runs the built application as a child process on a virtual X server and drives it from outside
// with xdotool. Each test picks a free display, starts Xvfb, waits for its socket, starts the
// application on it and waits for a trace line before looking for the window. What the application
// did is then read back from its trace file or from the window geometry, polled until it matches.
// The click positions come from a separate headless run that dumps the gallery's layout as JSON.
// Both tests are skipped where Xvfb or xdotool is missing.
bool onPath(const std::string& tool) {
  return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// A child process, stopped and reaped when the handle goes.
class Child {
 public:
  // execv does not search PATH, so argv[0] has to be a full path; that is why callers resolve Xvfb
  // with "command -v" first. DISPLAY is set after the fork and so changes only the child's
  // environment. If execv fails, _exit ends the child at once, without running the exit handlers
  // and buffered output it inherited from the test process.
  Child(const std::vector<std::string>& argv, const std::string& display = {}) {
    pid_ = fork();
    if (pid_ == 0) {
      if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
      std::vector<char*> args;
      for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
      args.push_back(nullptr);
      freopen("/dev/null", "w", stdout);
      execv(args[0], args.data());
      _exit(127);
    }
  }
  ~Child() {
    // A failed fork leaves -1 here, and kill(-1) would signal every process the user may signal.
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  // With WNOHANG, waitpid returns 0 at once while the child is still alive, so asking does not
  // block.
  bool running() const { return pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0; }

 private:
  pid_t pid_ = -1;
};

// Waits for a condition for as long as a slow machine might need; the result, not the time, is
// what the tests check.
template <typename F>
bool eventually(F condition) {
  // 400 tries 50 ms apart give about 20 seconds, plus the time the condition itself takes.
  for (int i = 0; i < 400; ++i) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

// The whole line has to match, so "Gallery input: hel", traced halfway through the typing, does
// not count as "Gallery input: hello".
bool hasLine(const fs::path& file, const std::string& line) {
  std::istringstream in(readFile(file));
  for (std::string l; std::getline(in, l);)
    if (l == line) return true;
  return false;
}

// Collects only what the command prints to stdout, and gives an empty string if it cannot be
// started. Trailing newlines and spaces are cut so that the result can be compared directly or
// used as a path.
std::string output(const std::string& command) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buffer[256];
    while (fgets(buffer, sizeof buffer, p)) out += buffer;
    pclose(p);
  }
  while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
  return out;
}

// Each test searches its own range, so tests run in parallel never pick the same display.
int freeDisplay(int first = 90) {
  // Searches 300 numbers: 90 to 389 by default, 400 to 699 for the orientation test, so the two
  // ranges do not meet. Either a socket or a lock file marks a number as taken.
  for (int n = first; n < first + 300; ++n)
    if (!fs::exists("/tmp/.X11-unix/X" + std::to_string(n)) &&
        !fs::exists("/tmp/.X" + std::to_string(n) + "-lock"))
      return n;
  return -1;
}

// The centre, in window pixels, of each named object of the gallery, from a headless dump.
std::pair<int, int> centreOf(const nlohmann::json& node, const std::string& name) {
  // A rect is read as left, top, width, height: [100, 50, 200, 40] gives (200, 70). The search
  // goes depth first and the first match wins; {-1, -1} means not found, which the caller checks
  // through the first value.
  if (node.value("name", "") == name && node.contains("rect")) {
    const auto& r = node["rect"];
    return {static_cast<int>(r[0].get<double>() + r[2].get<double>() / 2),
            static_cast<int>(r[1].get<double>() + r[3].get<double>() / 2)};
  }
  for (const auto& child : node["children"]) {
    auto found = centreOf(child, name);
    if (found.first >= 0) return found;
  }
  return {-1, -1};
}

TEST(DesktopWindow, RealClicksAndTypingReachTheGalleryWidgets) {
  if (!onPath("Xvfb") || !onPath("xdotool")) GTEST_SKIP() << "Xvfb or xdotool is not installed";
  fs::path dir = testing_support::makeTempDir("huroof-window");
  fs::path dump = dir / "gallery.json";
  auto layout =
      testing_support::runApp("frames 2\ndump " + dump.string() + "\n", {"--scene", "Gallery"});
  ASSERT_EQ(layout.status, 0) << layout.err;
  auto tree = nlohmann::json::parse(readFile(dump));
  auto button = centreOf(tree, "GalleryButton");
  auto input = centreOf(tree, "GalleryInput");
  ASSERT_GE(button.first, 0);
  ASSERT_GE(input.first, 0);

  int number = freeDisplay();
  ASSERT_GT(number, 0);
  std::string display = ":" + std::to_string(number);
  // Declared before the application's handle, so it is destroyed after it: the application is
  // stopped while its display still exists.
  Child xvfb(
      {output("command -v Xvfb"), display, "-screen", "0", "1280x800x24", "-nolisten", "tcp"});
  ASSERT_TRUE(eventually([&] { return fs::exists("/tmp/.X11-unix/X" + std::to_string(number)); }))
      << "Xvfb did not start";

  fs::path trace = dir / "trace.log";
  Child app({HUROOF_BINARY, "--scene", "Gallery", "--width", "1280", "--height", "720", "--trace",
             trace.string()},
            display);
  ASSERT_TRUE(eventually([&] { return hasLine(trace, "Gallery started"); }))
      << "the window did not open: " << readFile(trace);
  std::string xdo = "env DISPLAY=" + display + " xdotool ";
  // --sync makes xdotool wait until a visible window matches, and timeout bounds that wait to 20
  // seconds. The search may print several ids, one per line; the first is kept.
  std::string window = output("timeout 20 " + xdo + "search --sync --onlyvisible --name Huroof");
  ASSERT_FALSE(window.empty()) << "no window named Huroof";
  window = window.substr(0, window.find('\n'));
  auto clickAt = [&](std::pair<int, int> p) {
    std::system((xdo + "mousemove --window " + window + " " + std::to_string(p.first) + " " +
                 std::to_string(p.second) + " click 1")
                    .c_str());
  };

  clickAt(button);
  EXPECT_TRUE(eventually([&] { return hasLine(trace, "Gallery button clicked"); }))
      << readFile(trace);

  clickAt(input);
  // The click before this selects the field inside the window; windowfocus gives the window itself
  // the keyboard focus, and --sync holds back the typing until it has it.
  std::system((xdo + "windowfocus --sync " + window + " type --delay 30 hello").c_str());
  EXPECT_TRUE(eventually([&] { return hasLine(trace, "Gallery input: hello"); }))
      << readFile(trace);
  EXPECT_TRUE(app.running());
  fs::remove_all(dir);
}

}  // namespace

namespace {

// On the desktop an orientation is the window's shape: portrait turns the window, and a resize
// against it is turned back.
TEST(DesktopWindow, AnOrientationGivesTheWindowItsShape) {
  if (!onPath("Xvfb") || !onPath("xdotool")) GTEST_SKIP() << "Xvfb or xdotool is not installed";
  fs::path dir = testing_support::makeTempDir("huroof-orientation");
  int number = freeDisplay(400);
  ASSERT_GT(number, 0);
  std::string display = ":" + std::to_string(number);
  // The screen is square and 1600 high so that the turned window, 720x1280, fits on it.
  Child xvfb(
      {output("command -v Xvfb"), display, "-screen", "0", "1600x1600x24", "-nolisten", "tcp"});
  ASSERT_TRUE(eventually([&] { return fs::exists("/tmp/.X11-unix/X" + std::to_string(number)); }))
      << "Xvfb did not start";

  fs::path script = dir / "portrait.script", trace = dir / "trace.log";
  std::ofstream(script) << "frames 5\ncall OrientationModify.Portrait\nseconds 6\n";
  Child app({HUROOF_BINARY, "--scene", "Gallery", "--width", "1280", "--height", "720", "--trace",
             trace.string(), "--script", script.string()},
            display);
  ASSERT_TRUE(eventually([&] { return hasLine(trace, "Screen orientation: Portrait"); }))
      << readFile(trace);
  std::string xdo = "env DISPLAY=" + display + " xdotool ";
  std::string window = output("timeout 20 " + xdo + "search --sync --onlyvisible --name Huroof");
  ASSERT_FALSE(window.empty()) << "no window named Huroof";
  window = window.substr(0, window.find('\n'));
  auto size = [&] {
    return output(xdo + "getwindowgeometry " + window + " | sed -n 's/.*Geometry: //p'");
  };
  EXPECT_TRUE(eventually([&] { return size() == "720x1280"; })) << size();

  // A landscape size against the portrait orientation: 1000x600 should come back with its sides
  // swapped, as 600x1000.
  std::system((xdo + "windowsize " + window + " 1000 600").c_str());
  EXPECT_TRUE(eventually([&] { return size() == "600x1000"; })) << size();
  EXPECT_TRUE(app.running());
  fs::remove_all(dir);
}

}  // namespace
