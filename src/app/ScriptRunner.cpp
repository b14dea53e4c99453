#include "app/ScriptRunner.h"

#include <charconv>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>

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

// The text after the command word, as written (one separating space dropped); a text in double
// quotes is read as a JSON string, for texts with leading or trailing blanks.
std::string restOf(const std::string& line, const std::string& command) {
  std::string rest = line.substr(std::min(line.size(), command.size() + 1));
  if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"') {
    auto j = nlohmann::json::parse(rest, nullptr, false);
    if (j.is_string()) return j.get<std::string>();
  }
  return rest;
}

std::string needWords(const std::vector<std::string>& words, std::size_t n, const char* usage) {
  if (words.size() != n) return std::string("usage: ") + usage;
  return {};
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

}  // namespace

std::vector<std::string> splitWords(const std::string& line, std::string& error) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t') {
      ++i;
      continue;
    }
    if (line[i] == '"') {
      std::size_t j = i + 1;
      while (j < line.size() && line[j] != '"') j += line[j] == '\\' ? 2 : 1;
      if (j >= line.size()) {
        error = "unterminated string";
        return {};
      }
      auto parsed = nlohmann::json::parse(line.substr(i, j - i + 1), nullptr, false);
      if (!parsed.is_string()) {
        error = "bad string " + line.substr(i, j - i + 1);
        return {};
      }
      words.push_back(parsed.get<std::string>());
      i = j + 1;
    } else {
      std::size_t j = line.find_first_of(" \t", i);
      if (j == std::string::npos) j = line.size();
      words.push_back(line.substr(i, j - i));
      i = j;
    }
  }
  return words;
}

ScriptRunner::ScriptRunner(std::ostream& out) : out_(out) {}

ScriptError ScriptRunner::runFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) return {0, "cannot read script " + file.string()};
  std::stringstream text;
  text << in.rdbuf();
  return runText(text.str(), file.string());
}

ScriptError ScriptRunner::runText(const std::string& text, const std::string& sourceName) {
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
    std::string error = runCommand(line.substr(first));
    if (!error.empty()) return {number, sourceName + ":" + std::to_string(number) + ": " + error};
  }
  return {};
}

std::string ScriptRunner::runCommand(const std::string& line) {
  std::string error;
  std::vector<std::string> words = splitWords(line, error);
  if (!error.empty() || words.empty()) return error;
  const std::string& command = words[0];

  if (command == "frames") {
    if (auto e = needWords(words, 2, "frames N"); !e.empty()) return e;
    long n = 0;
    if (!parseNumber(words[1], n) || n < 0) return "bad frame count \"" + words[1] + "\"";
    for (long i = 0; i < n && !engine::Application::quitRequested(); ++i) FrameLoop::runFrame();
    return {};
  }
  if (command == "seconds") {
    if (auto e = needWords(words, 2, "seconds S"); !e.empty()) return e;
    double s = 0;
    if (!parseNumber(words[1], s) || s < 0) return "bad seconds \"" + words[1] + "\"";
    double until = engine::Time::realtimeSinceStartup() + s;
    while (engine::Time::realtimeSinceStartup() + 1e-9 < until &&
           !engine::Application::quitRequested())
      FrameLoop::runFrame();
    return {};
  }
  if (command == "call") {
    if (words.size() < 2) return "usage: call Class.Operation [args...]";
    engine::Value result;
    std::vector<std::string> args(words.begin() + 2, words.end());
    if (auto e = engine::Registry::call(words[1], args, result); !e.empty()) return e;
    if (!result.isNull()) out_ << words[1] << " = " << engine::toJson(result) << std::endl;
    return {};
  }
  if (command == "get") {
    if (auto e = needWords(words, 2, "get Class.field"); !e.empty()) return e;
    engine::Value value;
    if (auto e = engine::Registry::get(words[1], value); !e.empty()) return e;
    out_ << words[1] << " = " << engine::toJson(value) << std::endl;
    return {};
  }
  if (command == "set") {
    if (words.size() < 3) return "usage: set Class.field VALUE";
    std::string text = line.substr(line.find(words[1]) + words[1].size() + 1);
    auto value = engine::parseJson(text);
    return engine::Registry::set(words[1], value ? *value : engine::Value(text));
  }
  if (command == "click") {
    if (words.size() < 2) return "usage: click NAME";
    engine::Point p;
    if (auto e = centreOf(restOf(line, command), p); !e.empty()) return e;
    engine::Input::pressPointer(p);
    engine::Input::releasePointer(p);
    FrameLoop::runFrame();
    return {};
  }
  if (command == "press" || command == "move" || command == "release") {
    if (auto e = needWords(words, 3, "press|move|release X Y"); !e.empty()) return e;
    engine::Point p;
    if (!parseNumber(words[1], p.x) || !parseNumber(words[2], p.y)) return "bad position";
    if (command == "press")
      engine::Input::pressPointer(p);
    else if (command == "move")
      engine::Input::movePointer(p);
    else
      engine::Input::releasePointer(p);
    return {};
  }
  if (command == "touches") {
    if (auto e = needWords(words, 2, "touches N"); !e.empty()) return e;
    int n = 0;
    if (!parseNumber(words[1], n) || n < 0) return "bad touch count";
    engine::Input::setTouchCount(n);
    return {};
  }
  if (command == "key") {
    if (words.size() != 2 || words[1] != "back") return "usage: key back";
    engine::Input::pressBackKey();
    return {};
  }
  if (command == "type") {
    engine::Input::addTypedText(restOf(line, command));
    return {};
  }
  if (command == "scene") {
    if (auto e = needWords(words, 2, "scene NAME"); !e.empty()) return e;
    if (!engine::SceneManager::hasScene(words[1])) return "unknown scene \"" + words[1] + "\"";
    engine::SceneManager::loadSceneNow(words[1]);
    return {};
  }
  if (command == "screenshot") {
    if (auto e = needWords(words, 2, "screenshot FILE"); !e.empty()) return e;
    engine::Scene* scene = currentScene(error);
    if (!scene) return error;
    if (!FrameLoop::backend()->screenshot(*scene, words[1])) return "screenshot failed";
    return {};
  }
  if (command == "dump") {
    if (auto e = needWords(words, 2, "dump FILE"); !e.empty()) return e;
    engine::Scene* scene = currentScene(error);
    if (!scene) return error;
    std::ofstream file(words[1]);
    file << dumpScene(*scene) << '\n';
    if (!file) return "cannot write " + words[1];
    return {};
  }
  if (command == "expect-trace") {
    std::string expected = restOf(line, command);
    if (!engine::traceContains(expected)) return "the trace log holds no line \"" + expected + "\"";
    return {};
  }
  if (command == "list") {
    for (const auto& name : engine::Registry::list()) out_ << name << '\n';
    out_.flush();
    return {};
  }
  return "unknown command \"" + command + "\"";
}

}  // namespace app
