#include "lessons/LessonProgress.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/engine/Trace.h"
#include "platform/store/DataFolder.h"

namespace lessons {

using engine::cat;
using engine::Failure;
using engine::Result;
using nlohmann::json;

LessonProgress::Records& LessonProgress::records() {
  static Records kept;
  return kept;
}

AnswerHistory& LessonProgress::kept() {
  static AnswerHistory history;
  return history;
}

const AnswerHistory& LessonProgress::history() { return kept(); }

std::string LessonProgress::serialize(const Records& records) {
  json lessons = json::array();
  for (const auto& [key, record] : records)
    lessons.push_back({{"unit", key.first},
                       {"lesson", key.second},
                       {"done", record.done},
                       {"stars", record.stars}});
  return json{{"version", Version}, {"lessons", lessons}}.dump(1) + "\n";
}

namespace {

// The file is an object holding a list of flat objects and the history, whose lists of flat
// objects lie one level deeper; nothing of it lies deeper still. Deeper values
// are dropped as they are read, so a file nested 100,000 levels costs no stack, here or where an
// entry is written into the error line.
constexpr int MaxDepth = 4;

// The entry as the error line shows it, cut to a readable length.
std::string shown(const json& entry) {
  constexpr std::size_t MaxShown = 200;
  std::string text = entry.dump(-1, ' ', false, json::error_handler_t::replace);
  if (text.size() > MaxShown) text = text.substr(0, MaxShown) + "...";
  return text;
}

// A count of the file (unit, lesson, stars): a whole number from 0 that fits an int, else -1.
int count(const json& entry, const char* name) {
  auto it = entry.is_object() ? entry.find(name) : entry.end();
  if (it == entry.end()) return -1;
  constexpr auto Largest = std::numeric_limits<int>::max();
  if (it->is_number_unsigned()) {
    const auto value = it->get<std::uint64_t>();
    return value <= Largest ? static_cast<int>(value) : -1;
  }
  if (!it->is_number_integer()) return -1;
  const auto value = it->get<std::int64_t>();
  return value >= 0 && value <= Largest ? static_cast<int>(value) : -1;
}

}  // namespace

engine::Result<LessonProgress::Records> LessonProgress::parse(const std::string& content) {
  bool tooDeep = false;
  auto limitDepth = [&](int depth, json::parse_event_t, json&) {
    if (depth > MaxDepth) tooDeep = true;
    return !tooDeep;
  };
  json document = json::parse(content, limitDepth, false);
  if (tooDeep) return Failure(cat("nested more than ", MaxDepth, " levels"));
  if (document.is_discarded() || !document.is_object()) return Failure("not JSON");
  auto version = document.find("version");
  if (version == document.end() || !version->is_number_integer())
    return Failure("no version number");
  if (*version != Version) return Failure(cat("version ", version->dump(), " is not ", Version));
  auto lessons = document.find("lessons");
  if (lessons == document.end() || !lessons->is_array()) return Failure("no list of lessons");
  Records out;
  for (const json& entry : *lessons) {
    const int unit = count(entry, "unit"), lesson = count(entry, "lesson"),
              stars = count(entry, "stars");
    auto done = entry.is_object() ? entry.find("done") : entry.end();
    if (unit < 0 || lesson < 0 || stars < 0 || stars > 3 || done == entry.end() ||
        !done->is_boolean())
      return Failure(cat("a lesson entry is damaged: ", shown(entry)));
    out[{unit, lesson}] = {done->get<bool>(), stars};
  }
  return out;
}

void LessonProgress::load() {
  records().clear();
  kept().clear();
  if (!engine::DataFolder::exists(FileName)) return;
  auto content = engine::DataFolder::read(FileName);
  Result<Records> parsed = content ? parse(*content) : Result<Records>(Failure(content.error()));
  if (!parsed) {
    engine::traceError(cat("The progress file ", FileName, " could not be read (", parsed.error(),
                           "); progress starts afresh"));
    return;
  }
  records() = std::move(*parsed);
  reread();
}

bool LessonProgress::reread() {
  if (!engine::DataFolder::exists(FileName)) return false;
  auto content = engine::DataFolder::read(FileName);
  if (!content) return false;
  auto onDisk = parse(*content);
  if (!onDisk) return false;
  records() = std::move(*onDisk);
  // The lessons' part has been checked; the history beside it is optional.
  const json document = json::parse(*content, nullptr, false);
  kept() = {};
  if (auto it = document.find("history"); it != document.end())
    if (auto history = AnswerHistory::fromJson(*it)) kept() = std::move(*history);
  return true;
}

void LessonProgress::forgetLetter(const std::string& letter) {
  const engine::DataFolder::Lock lock(LockName);
  reread();
  kept().forget(letter);
  save();
}

LessonRecord LessonProgress::of(int unit, int lesson) {
  // find() rather than [], so that asking about a lesson does not add a record to be saved.
  auto it = records().find({unit, lesson});
  return it == records().end() ? LessonRecord{} : it->second;
}

void LessonProgress::finish(int unit, int lesson, int stars) {
  // Another copy of the app on the same data folder may have written since this one read the
  // file: the change is made to what the file holds now, so neither loses the other's lessons.
  const engine::DataFolder::Lock lock(LockName);
  reread();
  LessonRecord& record = records()[{unit, lesson}];
  record.done = true;
  record.stars = std::max(record.stars, std::clamp(stars, 0, 3));
  engine::trace(cat("Lesson ", lesson, " of unit ", unit, " done with ", record.stars, " stars"));
  save();
}

void LessonProgress::reset() {
  const engine::DataFolder::Lock lock(LockName);
  records().clear();
  kept().clear();
  engine::trace("Progress reset");
  save();
}

int LessonProgress::starsFor(int firstTry, int answered, int questions) {
  if (answered <= 0 || questions <= 0) return 0;
  if (firstTry >= questions) return 3;
  return 3 * firstTry >= 2 * questions ? 2 : 1;
}

std::string LessonProgress::starsText(int stars) {
  std::string text;
  for (int s = 0; s < 3; ++s) text += s < stars ? "★" : "☆";
  return text;
}

void LessonProgress::save() {
  json document = json::parse(serialize(records()));
  document["history"] = kept().toJson();
  if (auto written = engine::DataFolder::write(FileName, document.dump(1) + "\n"); !written)
    engine::traceError(
        cat("The progress file ", FileName, " could not be written (", written.error(), ")"));
}

}  // namespace lessons
