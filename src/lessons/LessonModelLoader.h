#pragma once
// Reads a parsed lesson data file into a LessonModel: the cleaned values, the steps of each
// paragraph, the shuffles (choice and connect orders, the paragraph order, the letter tiles) and
// the pictures. It touches no component: the lesson screen takes the model only when it is whole.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "lessons/LessonModel.h"
#include "platform/engine/Result.h"

namespace lessons {

// The settings of the lesson screen that a load reads.
struct LessonLoadSettings {
  // ".../unitU/lessonL" under the picture and the sound roots.
  std::string pictureFolder;
  std::string soundFolder;
  bool shuffleParagraphs = false;
  int choiceButtons = 0;  // 0: no bound on the choices shown
  int letterTiles = 0;
  // The "Type" keyword of each kind; any other keyword is StepKind::Other.
  std::vector<std::pair<std::string, StepKind>> kindKeywords = {
      {keyword::Plain, StepKind::Plain},     {keyword::TrueFalse, StepKind::TrueFalse},
      {keyword::Choice, StepKind::Choice},   {keyword::Complete, StepKind::Complete},
      {keyword::Connect, StepKind::Connect}, {keyword::Trace, StepKind::Trace},
      {keyword::Video, StepKind::Video}};
  std::string separator = "_SBR_";

  StepKind kindOf(const std::string& type) const;
};

// Where the load's lines go, in the order the load meets them.
using TraceLine = std::function<void(std::string)>;

// The model, or the reason of the first fault of the file (checkParagraphs); on a fault nothing
// but that reason is said.
engine::Result<LessonModel> loadLessonModel(std::shared_ptr<pugi::xml_document> document,
                                            const LessonLoadSettings& settings,
                                            const TraceLine& trace);

// A random permutation of 0 ... length - 1, drawn slot by slot (lessons::randomBelow); empty for
// a length of 0 or less.
std::vector<int> randomPermutation(int length);
// 0 ... count - 1 in random order, drawn from a shrinking pool (lessons::randomBelow).
std::vector<int> shuffledIndices(int count);
// The numbers in decimal, joined by `separator`: the form the lesson's order lines are traced in.
std::string joinOrder(const std::vector<int>& order, const std::string& separator);

}  // namespace lessons
