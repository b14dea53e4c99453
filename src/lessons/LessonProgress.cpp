#include "lessons/LessonProgress.h"

#include <algorithm>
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

std::string LessonProgress::serialize(const Records& records) {
  json lessons = json::array();
  for (const auto& [key, record] : records)
    lessons.push_back({{"unit", key.first},
                       {"lesson", key.second},
                       {"done", record.done},
                       {"stars", record.stars}});
  return json{{"version", Version}, {"lessons", lessons}}.dump(1) + "\n";
}

engine::Result<LessonProgress::Records> LessonProgress::parse(const std::string& content) {
  json document = json::parse(content, nullptr, false);
  if (document.is_discarded() || !document.is_object()) return Failure("not JSON");
  auto version = document.find("version");
  if (version == document.end() || !version->is_number_integer())
    return Failure("no version number");
  if (*version != Version) return Failure(cat("version ", version->dump(), " is not ", Version));
  auto lessons = document.find("lessons");
  if (lessons == document.end() || !lessons->is_array()) return Failure("no list of lessons");
  Records out;
  for (const json& entry : *lessons) {
    auto integer = [&](const char* name) {
      auto it = entry.is_object() ? entry.find(name) : entry.end();
      return it != entry.end() && it->is_number_integer() ? it->get<int>() : -1;
    };
    const int unit = integer("unit"), lesson = integer("lesson"), stars = integer("stars");
    auto done = entry.is_object() ? entry.find("done") : entry.end();
    if (unit < 0 || lesson < 0 || stars < 0 || stars > 3 || done == entry.end() ||
        !done->is_boolean())
      return Failure(cat("a lesson entry is damaged: ", entry.dump()));
    out[{unit, lesson}] = {done->get<bool>(), stars};
  }
  return out;
}

void LessonProgress::load() {
  records().clear();
  if (!engine::DataFolder::exists(FileName)) return;
  auto content = engine::DataFolder::read(FileName);
  Result<Records> parsed = content ? parse(*content) : Result<Records>(Failure(content.error()));
  if (!parsed) {
    engine::traceError(cat("The progress file ", FileName, " could not be read (", parsed.error(),
                           "); progress starts afresh"));
    return;
  }
  records() = std::move(*parsed);
}

LessonRecord LessonProgress::of(int unit, int lesson) {
  auto it = records().find({unit, lesson});
  return it == records().end() ? LessonRecord{} : it->second;
}

void LessonProgress::finish(int unit, int lesson, int stars) {
  LessonRecord& record = records()[{unit, lesson}];
  record.done = true;
  record.stars = std::max(record.stars, std::clamp(stars, 0, 3));
  engine::trace(cat("Lesson ", lesson, " of unit ", unit, " done with ", record.stars, " stars"));
  save();
}

void LessonProgress::reset() {
  records().clear();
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
  if (auto written = engine::DataFolder::write(FileName, serialize(records())); !written)
    engine::traceError(
        cat("The progress file ", FileName, " could not be written (", written.error(), ")"));
}

}  // namespace lessons
