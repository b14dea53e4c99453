/*
 * Implements the script commands as free functions that share one signature, gathered in a
 * constant table which is searched by name. A handler reads its arguments from the CommandLine,
 * acts on the engine's global state (input, scenes, registry, trace log) and returns a Failure
 * with a message, or an empty result. Handlers index the words without checking how many there
 * are, so the table's argument counts must be enforced before a handler is called. Frames advance
 * only in the commands that run them, so input queued by the others waits for the next frame.
 */
#include "app/ScriptCommands.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <thread>

#include "app/SceneDump.h"
#include "platform/engine/Application.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Input.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/engine/Trace.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutRect.h"

namespace app {
namespace {

using engine::Failure;
using engine::FrameLoop;
using engine::Result;

// Accepts the text only if the number uses all of it: "12" passes, while "12x", " 12" and an empty
// text fail. On failure `out` may already hold the leading number, so callers must test the result
// first.
template <typename T>
bool parseNumber(const std::string& text, T& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc{} && end == text.data() + text.size();
}

// The text after the command's name, as written (one separating blank dropped), for commands
// whose argument is a text that may hold blanks; a text in double quotes is read as a JSON string.
std::string restOf(const CommandLine& line) {
  // For "click Play" the name ends at 5, so the rest starts at 6. For a bare "type" the start
  // would be 5 in a text of 4 characters, where substr throws; the min turns that into an empty
  // rest.
  std::string rest = line.text.substr(std::min(line.text.size(), line.words[0].end + 1));
  if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"') {
    // With exceptions off, a failed parse yields a value that is not a string. A text such as "a"
    // and "b", which starts and ends with a quote but is not one JSON string, is therefore kept as
    // written.
    auto j = nlohmann::json::parse(rest, nullptr, false);
    if (j.is_string()) return j.get<std::string>();
  }
  return rest;
}

// The words from `first` to the last, as written between them.
std::string wordsFrom(const CommandLine& line, std::size_t first) {
  // The word at `first` must exist; `set`, the caller, is sure of it through its minimum of two
  // arguments.
  const std::size_t begin = line.words[first].begin;
  return line.text.substr(begin, line.words.back().end - begin);
}

Result<engine::Scene*> currentScene() {
  engine::Scene* scene = engine::SceneManager::current();
  if (!scene) return Failure("no scene is loaded");
  return scene;
}

// Finds the point to click for a shown object: the middle of its rect in window pixels. An object
// without a layout rect, or with no canvas on itself or an ancestor, is refused because its place
// in the window cannot be worked out.
Result<engine::Point> centreOf(const std::string& name) {
  engine::Scene* scene = TRY(currentScene());
  engine::SceneObject* object = scene->findShown(name);
  if (!object) return Failure("no shown object named \"" + name + "\"");
  auto* rect = object->getComponent<engine::LayoutRect>();
  engine::Canvas* canvas = nullptr;
  for (engine::SceneObject* o = object; o && !canvas; o = o->parent())
    canvas = o->getComponent<engine::Canvas>();
  if (!rect || !canvas) return Failure("\"" + name + "\" is not a user-interface element");
  engine::Vec2 p = canvas->canvasToWindow(rect->worldRect().center());
  return engine::Point{p.x, p.y};
}

Result<void> runFrames(const CommandLine& line) {
  const std::string& count = line.words[1].text;
  long n = 0;
  if (!parseNumber(count, n) || n < 0) return Failure("bad frame count \"" + count + "\"");
  // A quit request ends the loop early and still counts as success, so the script goes on to its
  // next command.
  for (long i = 0; i < n && !engine::Application::quitRequested(); ++i) FrameLoop::runFrame();
  return {};
}

Result<void> runSeconds(const CommandLine& line) {
  const std::string& seconds = line.words[1].text;
  double s = 0;
  if (!parseNumber(seconds, s) || s < 0) return Failure("bad seconds \"" + seconds + "\"");
  const double until = engine::Time::realtimeSinceStartup() + s;
  // Time here is the engine's clock. When it advances in fixed steps, rounding can leave the sum a
  // hair below the target, and the 1e-9 keeps that from costing an extra frame.
  while (engine::Time::realtimeSinceStartup() + 1e-9 < until &&
         !engine::Application::quitRequested())
    FrameLoop::runFrame();
  return {};
}

Result<void> call(const CommandLine& line) {
  const std::string& name = line.words[1].text;
  std::vector<std::string> args;
  // Words 0 and 1 are the command and the operation, so the arguments start at 2. They are passed
  // on as texts, with quoted words already decoded.
  for (auto word = line.words.begin() + 2; word != line.words.end(); ++word)
    args.push_back(word->text);
  const engine::Value result = TRY(engine::Registry::call(name, args));
  if (!result.isNull()) line.out << name << " = " << engine::toJson(result) << std::endl;
  return {};
}

Result<void> get(const CommandLine& line) {
  const std::string& name = line.words[1].text;
  const engine::Value value = TRY(engine::Registry::get(name));
  line.out << name << " = " << engine::toJson(value) << std::endl;
  return {};
}

// The value is every word after the field's name as written, so a bare text keeps its inner
// blanks and a quoted one is a JSON string.
Result<void> set(const CommandLine& line) {
  const std::string text = wordsFrom(line, 2);
  // The words keep their quotes here, so that 12 is read as a number and "12" as a string. A text
  // that is not JSON, such as hello, is set as it stands.
  auto value = engine::parseJson(text);
  return engine::Registry::set(line.words[1].text, value ? *value : engine::Value(text));
}

// Presses and releases at the same point, then runs one frame so that the next command sees the
// click's effect. The separate pointer commands run no frame.
Result<void> click(const CommandLine& line) {
  const engine::Point p = TRY(centreOf(restOf(line)));
  engine::Input::pressPointer(p);
  engine::Input::releasePointer(p);
  FrameLoop::runFrame();
  return {};
}

// The event is a template argument, not a parameter, so that each instance is a plain function
// that fits the table's `run` pointer.
template <void (*Event)(engine::Point)>
Result<void> pointer(const CommandLine& line) {
  engine::Point p;
  if (!parseNumber(line.words[1].text, p.x) || !parseNumber(line.words[2].text, p.y))
    return Failure("bad position");
  Event(p);
  return {};
}

Result<void> touches(const CommandLine& line) {
  int n = 0;
  if (!parseNumber(line.words[1].text, n) || n < 0) return Failure("bad touch count");
  engine::Input::setTouchCount(n);
  return {};
}

Result<void> key(const CommandLine& line) {
  if (line.words[1].text != "back") return Failure(line.command.usageError());
  engine::Input::pressBackKey();
  return {};
}

Result<void> type(const CommandLine& line) {
  engine::Input::addTypedText(restOf(line));
  return {};
}

Result<void> scene(const CommandLine& line) {
  const std::string& name = line.words[1].text;
  // Asked first, so that a misspelt name ends the script with a message.
  if (!engine::SceneManager::hasScene(name)) return Failure("unknown scene \"" + name + "\"");
  engine::SceneManager::loadSceneNow(name);
  return {};
}

Result<void> screenshot(const CommandLine& line) {
  engine::Scene* scene = TRY(currentScene());
  if (auto shot = FrameLoop::backend()->screenshot(*scene, line.words[1].text); !shot)
    return Failure("screenshot failed: " + shot.error());
  return {};
}

Result<void> dump(const CommandLine& line) {
  engine::Scene* scene = TRY(currentScene());
  const std::string& file = line.words[1].text;
  std::ofstream out(file);
  out << dumpScene(*scene) << '\n';
  // One test covers opening as well as writing: a stream that failed to open stays failed, and
  // output to it does nothing.
  if (!out) return Failure("cannot write " + file);
  return {};
}

// Looks once and runs no frames, so the line must already have been written; wait-trace is the
// command that gives it time.
Result<void> expectTrace(const CommandLine& line) {
  const std::string expected = restOf(line);
  if (!engine::traceContains(expected))
    return Failure("the trace log holds no line \"" + expected + "\"");
  return {};
}

// For work that waits on something outside the engine, such as a server: frames run until the
// trace log holds the line, for at most WaitTraceSeconds of real time. Prints how many ran.
constexpr int WaitTraceSeconds = 20;

Result<void> waitTrace(const CommandLine& line) {
  const std::string expected = restOf(line);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(WaitTraceSeconds);
  long frames = 0;
  // The longest frame of the wait in real time: a frame that waits on the server shows here.
  std::chrono::steady_clock::duration longest{};
  // The log is searched before anything else, so a line that is already there returns at once with
  // 0 frames.
  while (!engine::traceContains(expected)) {
    if (engine::Application::quitRequested())
      return Failure("the app quit before \"" + expected + "\"");
    // Tested between frames only, so one long frame can carry the wait past the limit. The steady
    // clock keeps changes to the system time out of it.
    if (std::chrono::steady_clock::now() > deadline)
      return Failure("the trace log held no line \"" + expected + "\" within " +
                     std::to_string(WaitTraceSeconds) + " seconds");
    const auto frameStart = std::chrono::steady_clock::now();
    FrameLoop::runFrame();
    longest = std::max(longest, std::chrono::steady_clock::now() - frameStart);
    ++frames;
    // A headless frame takes far less than this; the wait need not spin a core.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  line.out << "wait-trace: " << frames << " frames, the longest "
           << std::chrono::duration_cast<std::chrono::milliseconds>(longest).count() << " ms\n";
  line.out.flush();
  return {};
}

// A script that loads a scene anew and waits for a line the scene wrote before would find it.
Result<void> clearTrace(const CommandLine&) {
  engine::clearTraceHistory();
  return {};
}

Result<void> list(const CommandLine& line) {
  for (const auto& name : engine::Registry::list()) line.out << name << '\n';
  line.out.flush();
  return {};
}

Result<void> help(const CommandLine& line) {
  for (const ScriptCommand& command : scriptCommands()) line.out << command.usage << '\n';
  line.out.flush();
  return {};
}

// The largest size_t, so no number of words exceeds it when used as a maximum.
constexpr std::size_t Any = ScriptCommand::AnyCount;

// In the order of the README's table.
const ScriptCommand Commands[] = {
    {"frames", "frames N", 1, 1, runFrames},
    {"seconds", "seconds S", 1, 1, runSeconds},
    {"call", "call Class.Operation [args...]", 1, Any, call},
    {"get", "get Class.field", 1, 1, get},
    {"set", "set Class.field VALUE", 2, Any, set},
    {"click", "click NAME", 1, Any, click},
    {"press", "press X Y", 2, 2, pointer<engine::Input::pressPointer>},
    {"move", "move X Y", 2, 2, pointer<engine::Input::movePointer>},
    {"release", "release X Y", 2, 2, pointer<engine::Input::releasePointer>},
    {"touches", "touches N", 1, 1, touches},
    {"key", "key back", 1, 1, key},
    {"type", "type TEXT", 0, Any, type},
    {"scene", "scene NAME", 1, 1, scene},
    {"screenshot", "screenshot FILE", 1, 1, screenshot},
    {"dump", "dump FILE", 1, 1, dump},
    {"expect-trace", "expect-trace TEXT", 0, Any, expectTrace},
    {"wait-trace", "wait-trace TEXT", 0, Any, waitTrace},
    {"clear-trace", "clear-trace", 0, 0, clearTrace},
    {"list", "list", 0, 0, list},
    {"help", "help", 0, 0, help},
};

}  // namespace

std::span<const ScriptCommand> scriptCommands() { return Commands; }

// Matches the whole name, case included. The pointer leads into the constant table and stays valid
// for the whole run.
const ScriptCommand* findScriptCommand(std::string_view name) {
  auto found = std::find_if(std::begin(Commands), std::end(Commands),
                            [name](const ScriptCommand& command) { return command.name == name; });
  return found == std::end(Commands) ? nullptr : &*found;
}

}  // namespace app
