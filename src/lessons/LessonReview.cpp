// A review round: the due questions of the letters played, each taken from its own lesson's model
// with its paragraph's kind and header, one paragraph a question, and played as a lesson is (the
// same views, praise, sounds and closing step). Its steps' pictures and sounds are those of the
// lesson each came from.

#include <cstdio>
#include <map>
#include <utility>

#include "catalog/ContentPaths.h"
#include "lessons/LessonFile.h"
#include "lessons/LessonHanderl.h"
#include "lessons/ReviewRound.h"
#include "lessons/StepView.h"
#include "platform/engine/Trace.h"
#include "platform/store/Resources.h"

using engine::cat;

namespace {

struct Place {
  int unit = 0, lesson = 0, paragraph = 0, subText = 0;
};

// "u1l2p7s1", all four from 1; nothing for any other name.
std::optional<Place> placeOf(const std::string& question) {
  Place p;
  int used = 0;
  if (std::sscanf(question.c_str(), "u%dl%dp%ds%d%n", &p.unit, &p.lesson, &p.paragraph, &p.subText,
                  &used) != 4 ||
      used != static_cast<int>(question.size()) || p.unit < 1 || p.lesson < 1 || p.paragraph < 1 ||
      p.subText < 1)
    return std::nullopt;
  return p;
}

}  // namespace

const LessonHanderl::ReviewOrigin* LessonHanderl::reviewOrigin() const {
  if (reviewOrigins_.empty() || CurrentParagraphID < 0 ||
      CurrentParagraphID >= static_cast<int>(Model.order.size()))
    return nullptr;
  const auto at = static_cast<std::size_t>(Model.order[CurrentParagraphID]);
  return at < reviewOrigins_.size() ? &reviewOrigins_[at] : nullptr;
}

int LessonHanderl::fileIndex() const {
  const ReviewOrigin* origin = reviewOrigin();
  return origin ? origin->paragraph - 1 : Model.order[CurrentParagraphID];
}

int LessonHanderl::subTextIndex() const {
  const ReviewOrigin* origin = reviewOrigin();
  return origin ? origin->subText - 1 : CurrentSubTextOfParagraphID;
}

bool LessonHanderl::StartReview(const std::vector<lessons::ItemKey>& items) {
  lessons::LessonModel round;
  std::vector<ReviewOrigin> origins;
  std::map<std::pair<int, int>, std::optional<lessons::LessonModel>> models;
  std::string letters;
  for (const lessons::ItemKey& key : items) {
    const std::optional<Place> place = placeOf(lessons::questionOf(key));
    if (!place) continue;
    auto [it, added] = models.try_emplace({place->unit, place->lesson});
    if (added) {
      // A lesson changed or gone since the answer was given leaves its questions out.
      const std::string path =
          catalog::dataFile(lessonFolder(XmlFolder, place->unit, place->lesson));
      auto text = engine::Resources::loadText(path);
      auto document =
          text ? lessons::parseLessonFile(*text)
               : engine::Result<std::shared_ptr<pugi::xml_document>>(engine::Failure("not found"));
      if (document) {
        auto loaded =
            lessons::loadLessonModel(std::move(document).take(),
                                     loadSettings(place->unit, place->lesson), [](std::string) {});
        if (loaded) it->second = std::move(loaded).take();
      }
      if (!it->second) Trace(cat("Review: the lesson of ", key.item, " could not be read"));
    }
    if (!it->second) continue;
    const lessons::LessonModel& lesson = *it->second;
    const auto p = static_cast<std::size_t>(place->paragraph - 1);
    const auto s = static_cast<std::size_t>(place->subText - 1);
    if (p >= lesson.paragraphs.size() || s >= lesson.paragraphs[p].steps.size()) continue;
    const lessons::LessonParagraph& from = lesson.paragraphs[p];
    if (!lessons::stepView(from.kind).asks(from.steps[s])) continue;
    lessons::LessonParagraph paragraph = from;
    paragraph.steps = {from.steps[s]};
    round.order.push_back(static_cast<int>(round.paragraphs.size()));
    round.paragraphs.push_back(std::move(paragraph));
    if (!round.document) round.document = lesson.document;
    round.letterNameSounds.insert(lesson.letterNameSounds.begin(), lesson.letterNameSounds.end());
    origins.push_back({key.letter, place->unit, place->lesson, place->paragraph, place->subText});
    if (letters.find(key.letter) == std::string::npos)
      letters += (letters.empty() ? "" : " ") + key.letter;
  }
  if (round.paragraphs.empty()) {
    Trace("Review: no question to ask");
    return false;
  }
  round.totalSteps = static_cast<int>(round.paragraphs.size());
  UnitID = 0;  // no lesson of its own is done by it
  lessonID = 0;
  Unit_name = "مُرَاجَعَة";
  LessonName = letters;
  Model = std::move(round);
  mirrorModel();
  reviewOrigins_ = std::move(origins);
  Trace(cat("Review round of ", Model.totalSteps, " questions: ", letters));
  WaiteforSoundEnd = false;
  CurrentIDBeforWating = -1;
  SetUpScreen();
  AddButtonListener();
  return true;
}
