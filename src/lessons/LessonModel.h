#pragma once
// A lesson as its data file describes it, read whole by loadLessonModel (LessonModelLoader.h):
// paragraphs in file order, each with its kind and its steps (sub-texts), and the order in which
// the paragraphs are shown. Nothing changes it between the load and the unload.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/media/Picture.h"

namespace pugi {
class xml_document;
}

namespace lessons {

// The kind of a paragraph, from its "Type" keyword. Video and every unknown keyword show the
// step's header, text, picture and sounds and nothing else.
enum class StepKind { Plain, TrueFalse, Choice, Complete, Connect, Trace, Video, Other };

// The data files' "Type" keywords, spelled once: the lesson screen's keyword settings start as
// these, and so does a load's table of them.
namespace keyword {
inline constexpr const char* Plain = "NRL";
inline constexpr const char* TrueFalse = "TF";
inline constexpr const char* Choice = "MCQ";
inline constexpr const char* Complete = "COM";
inline constexpr const char* Connect = "MCH";
inline constexpr const char* Trace = "TRC";
inline constexpr const char* Video = "VID";
}  // namespace keyword

struct LessonStep {
  std::string text;                  // cleaned "Text" + N; the "no text" keyword when it has none
  std::string animation;             // cleaned "TextAnimation" + N, read by nothing
  std::string answer;                // cleaned "Ans" + N, as written
  std::vector<std::string> answers;  // the answer's parts, split at the separator
  // A choice step: entry k is the answer part shown at choice k + 1.
  std::vector<int> choiceOrder;
  // A connect step: the answer parts of its two rows, by place (row 2 counted from part m).
  std::vector<int> connectFirstRow;
  std::vector<int> connectSecondRow;
  engine::PictureRef picture;  // none when the lesson has no picture for the step
  std::string strokes;         // cleaned "Strokes" + N of a tracing step; empty without
  // A complete-the-answer step: the letters of its tiles, empty when they cannot spell the answer.
  std::vector<std::string> tiles;
};

struct LessonParagraph {
  std::string type;  // cleaned "Type", as written
  StepKind kind = StepKind::Other;
  std::string header;           // cleaned "Header"
  std::string headerAnimation;  // cleaned "HeaderAnimation", read by nothing
  std::string calculateAnswer;  // cleaned "CulculateAns", read by nothing
  std::vector<LessonStep> steps;
};

struct LessonModel {
  std::shared_ptr<pugi::xml_document> document;
  std::vector<LessonParagraph> paragraphs;  // in file order
  std::vector<int> order;                   // entry k: the file index of the paragraph shown k-th
  int totalSteps = 0;
  // The sound that says a letter's name, for the letters the lesson names in its choices.
  std::map<std::string, std::string> letterNameSounds;

  // The paragraph shown at `presentationIndex`, and its step `subText`; null outside the lesson.
  const LessonParagraph* shown(int presentationIndex) const;
  const LessonStep* step(int presentationIndex, int subText) const;
  // That step's picture, decoded now unless it was decoded ahead, and the next step's decoded
  // ahead off the main thread; nullptr when the step has none.
  engine::TextureRef pictureOf(int presentationIndex, int subText) const;
};

}  // namespace lessons
