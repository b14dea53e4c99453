#include "app/ScriptCommands.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>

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

using engine::FrameLoop;

template <typename T>
bool parseNumber(const std::string& text, T& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc{} && end == text.data() + text.size();
}

// The text after the command's name, as written (one separating blank dropped), for commands
// whose argument is a text that may hold blanks; a text in double quotes is read as a JSON string.
std::string restOf(const CommandLine& line) {
  std::string rest = line.text.substr(std::min(line.text.size(), line.words[0].end + 1));
  if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"') {
    auto j = nlohmann::json::parse(rest, nullptr, false);
    if (j.is_string()) return j.get<std::string>();
  }
  return rest;
}

// The words from `first` to the last, as written between them.
std::string wordsFrom(const CommandLine& line, std::size_t first) {
  const std::size_t begin = line.words[first].begin;
  return line.text.substr(begin, line.words.back().end - begin);
}

engine::Scene* currentScene(std::string& error) {
  engine::Scene* scene = engine::SceneManager::current();
  if (!scene) error = "no scene is loaded";
  return scene;
}

std::string centreOf(const std::string& name, engine::Point& out) {
  std::string error;
  engine::Scene* scene = currentScene(error);
  if (!scene) return error;
  engine::SceneObject* object = scene->findShown(name);
  if (!object) return "no shown object named \"" + name + "\"";
  auto* rect = object->getComponent<engine::LayoutRect>();
  engine::Canvas* canvas = nullptr;
  for (engine::SceneObject* o = object; o && !canvas; o = o->parent())
    canvas = o->getComponent<engine::Canvas>();
  if (!rect || !canvas) return "\"" + name + "\" is not a user-interface element";
  engine::Vec2 p = canvas->canvasToWindow(rect->worldRect().center());
  out = {p.x, p.y};
  return {};
}

std::string runFrames(const CommandLine& line) {
  const std::string& count = line.words[1].text;
  long n = 0;
  if (!parseNumber(count, n) || n < 0) return "bad frame count \"" + count + "\"";
  for (long i = 0; i < n && !engine::Application::quitRequested(); ++i) FrameLoop::runFrame();
  return {};
}

std::string runSeconds(const CommandLine& line) {
  const std::string& seconds = line.words[1].text;
  double s = 0;
  if (!parseNumber(seconds, s) || s < 0) return "bad seconds \"" + seconds + "\"";
  const double until = engine::Time::realtimeSinceStartup() + s;
  while (engine::Time::realtimeSinceStartup() + 1e-9 < until &&
         !engine::Application::quitRequested())
    FrameLoop::runFrame();
  return {};
}

std::string call(const CommandLine& line) {
  const std::string& name = line.words[1].text;
  std::vector<std::string> args;
  for (auto word = line.words.begin() + 2; word != line.words.end(); ++word)
    args.push_back(word->text);
  auto result = engine::Registry::call(name, args);
  if (!result) return result.error();
  if (!result->isNull()) line.out << name << " = " << engine::toJson(*result) << std::endl;
  return {};
}

std::string get(const CommandLine& line) {
  const std::string& name = line.words[1].text;
  auto value = engine::Registry::get(name);
  if (!value) return value.error();
  line.out << name << " = " << engine::toJson(*value) << std::endl;
  return {};
}

// The value is every word after the field's name as written, so a bare text keeps its inner
// blanks and a quoted one is a JSON string.
std::string set(const CommandLine& line) {
  const std::string text = wordsFrom(line, 2);
  auto value = engine::parseJson(text);
  return engine::Registry::set(line.words[1].text, value ? *value : engine::Value(text)).error();
}

std::string click(const CommandLine& line) {
  engine::Point p;
  if (auto e = centreOf(restOf(line), p); !e.empty()) return e;
  engine::Input::pressPointer(p);
  engine::Input::releasePointer(p);
  FrameLoop::runFrame();
  return {};
}

template <void (*Event)(engine::Point)>
std::string pointer(const CommandLine& line) {
  engine::Point p;
  if (!parseNumber(line.words[1].text, p.x) || !parseNumber(line.words[2].text, p.y))
    return "bad position";
  Event(p);
  return {};
}

std::string touches(const CommandLine& line) {
  int n = 0;
  if (!parseNumber(line.words[1].text, n) || n < 0) return "bad touch count";
  engine::Input::setTouchCount(n);
  return {};
}

std::string key(const CommandLine& line) {
  if (line.words[1].text != "back") return line.command.usageError();
  engine::Input::pressBackKey();
  return {};
}

std::string type(const CommandLine& line) {
  engine::Input::addTypedText(restOf(line));
  return {};
}

std::string scene(const CommandLine& line) {
  const std::string& name = line.words[1].text;
  if (!engine::SceneManager::hasScene(name)) return "unknown scene \"" + name + "\"";
  engine::SceneManager::loadSceneNow(name);
  return {};
}

std::string screenshot(const CommandLine& line) {
  std::string error;
  engine::Scene* scene = currentScene(error);
  if (!scene) return error;
  if (auto shot = FrameLoop::backend()->screenshot(*scene, line.words[1].text); !shot)
    return "screenshot failed: " + shot.error();
  return {};
}

std::string dump(const CommandLine& line) {
  std::string error;
  engine::Scene* scene = currentScene(error);
  if (!scene) return error;
  const std::string& file = line.words[1].text;
  std::ofstream out(file);
  out << dumpScene(*scene) << '\n';
  if (!out) return "cannot write " + file;
  return {};
}

std::string expectTrace(const CommandLine& line) {
  const std::string expected = restOf(line);
  if (!engine::traceContains(expected)) return "the trace log holds no line \"" + expected + "\"";
  return {};
}

std::string list(const CommandLine& line) {
  for (const auto& name : engine::Registry::list()) line.out << name << '\n';
  line.out.flush();
  return {};
}

std::string help(const CommandLine& line) {
  for (const ScriptCommand& command : scriptCommands()) line.out << command.usage << '\n';
  line.out.flush();
  return {};
}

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
    {"list", "list", 0, 0, list},
    {"help", "help", 0, 0, help},
};

}  // namespace

std::span<const ScriptCommand> scriptCommands() { return Commands; }

const ScriptCommand* findScriptCommand(std::string_view name) {
  auto found = std::ranges::find(Commands, name, &ScriptCommand::name);
  return found == std::end(Commands) ? nullptr : &*found;
}

}  // namespace app
