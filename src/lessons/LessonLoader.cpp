// The load of a lesson data file into the lesson model, its shuffles, and the unload.

#include <algorithm>
#include <pugixml.hpp>
#include <stdexcept>

#include "catalog/ContentPaths.h"
#include "catalog/iStaticVars.h"
#include "lessons/LessonFile.h"
#include "lessons/LessonHanderl.h"
#include "lessons/LessonModelLoader.h"
#include "lessons/LessonRandom.h"
#include "lessons/LessonText.h"
#include "platform/engine/Trace.h"
#include "platform/store/Resources.h"
#include "platform/text/Split.h"

using engine::cat;

namespace {

// Traces the reason, then throws it with the same text. Being [[noreturn]], it lets a caller use
// its result right after the check.
[[noreturn]] void refuse(LessonHanderl& h, const std::string& line) {
  h.Trace(line);
  throw std::runtime_error(line);
}

}  // namespace

// When reviewOrigin() gives an origin, its unit and lesson pick the folder; otherwise UnitID and
// lessonID do.
std::string LessonHanderl::contentFolder(const std::string& root) const {
  const ReviewOrigin* origin = reviewOrigin();
  return lessonFolder(root, origin ? origin->unit : UnitID, origin ? origin->lesson : lessonID);
}

std::string LessonHanderl::lessonFolder(const std::string& root, int unit, int lesson) const {
  return catalog::lessonFolder(root, unitsFname, unitPrfexfileName, LessonsDataSubFileName, unit,
                               lesson);
}

// Adds one to the selected ids, so a CurrentUnitID of 0 gives UnitID 1, then loads the file and
// only after that touches the screen. A file that is missing, cannot be parsed or is refused by
// the loader throws before SetUpScreen and AddButtonListener run.
void LessonHanderl::StrartLesson(std::string _UnitName, std::string _LessonName) {
  UnitID = iStaticVars::CurrentUnitID + 1;
  lessonID = iStaticVars::CurrentLessonID + 1;
  Unit_name = std::move(_UnitName);
  LessonName = std::move(_LessonName);
  reviewOrigins_.clear();

  const std::string path = catalog::dataFile(contentFolder(XmlFolder));
  engine::trace(cat("tempLessonPath: ", path));

  auto text = engine::Resources::loadText(path);
  if (!text) refuse(*this, cat("Lesson file not found: ", path));
  auto document = lessons::parseLessonFile(*text);
  if (!document) refuse(*this, document.error());
  // Replaced before the model is built from it; if that build fails, readLessonXmlFile puts back
  // the document that Model still holds.
  LessonXml = std::move(document).take();

  Trace(cat("Lesson handelr recive UnitID ", UnitID, " LessonID ", lessonID,
            " Lesson name: ", LessonName));
  readLessonXmlFile();
  // Neither the flag nor a wait begun in the previous lesson may advance this lesson's first step.
  WaiteforSoundEnd = false;
  CurrentIDBeforWating = -1;
  // Needs the model read above: it goes to paragraph 0, sub-text 0, step 1 and shows that step
  // from Model at once.
  SetUpScreen();
  AddButtonListener();
}

// The button and tile limits are the sizes of the screen's arrays, taken in start(), so start()
// must run before a load. The initializers have to keep the order in which LessonLoadSettings
// declares its fields, as C++ requires of designated ones.
lessons::LessonLoadSettings LessonHanderl::loadSettings(int unit, int lesson) const {
  using lessons::StepKind;
  return {
      .pictureFolder = lessonFolder(ImageFolderName, unit, lesson),
      .soundFolder = lessonFolder(SoundFolderName, unit, lesson),
      .shuffleParagraphs = CanRandom,
      .choiceButtons = maxButtonNumber,
      .letterTiles = maxTileNumber,
      .kindKeywords = {{Normal_ParagraphKeyWord, StepKind::Plain},
                       {TF_ParagraphKeyWord, StepKind::TrueFalse},
                       {MCQ_ParagraphKeyWord, StepKind::Choice},
                       {COM_ParagraphKeyWord, StepKind::Complete},
                       {MCH_ParagraphKeyWord, StepKind::Connect},
                       {TRC_ParagraphKeyWord, StepKind::Trace},
                       {VID_ParagraphKeyWord, StepKind::Video}},
      .separator = Xml_Seperator,
  };
}

// Builds the new model apart from Model and moves it in only when it is whole. mirrorModel comes
// last because it copies from Model.
void LessonHanderl::readLessonXmlFile() {
  auto loaded = lessons::loadLessonModel(LessonXml, loadSettings(UnitID, lessonID),
                                         [this](std::string line) { Trace(std::move(line)); });
  if (!loaded) {
    LessonXml = Model.document;  // the lesson loaded before stays whole
    refuse(*this, loaded.error());
  }
  // Steps counted before the load stay counted, as a second start without an unload adds to them.
  const int stepsBefore = TotalSteps;
  Model = std::move(loaded).take();
  // With 12 steps still counted and a new lesson of 8, the total becomes 20; after UnloadLesson,
  // which sets TotalSteps to 0, it is 8.
  Model.totalSteps += stepsBefore;
  mirrorModel();
}

// Rebuilds the screen's flat lists from Model. Their outer index is a place in the file, not a
// place on screen: with an order of 2, 0, 1, the paragraph shown first is entry 2 of each list
// built below.
void LessonHanderl::mirrorModel() {
  using lessons::LessonParagraph;
  using lessons::LessonStep;
  using lessons::StepKind;
  LessonXml = Model.document;
  CountOfParagraphes = static_cast<int>(Model.paragraphs.size());
  TotalSteps = Model.totalSteps;
  randomParagraphsIIDsList = Model.order;
  // An array from one value of each paragraph, a list of lists from one value of each step.
  auto ofParagraphs = [this](auto& array, auto value) {
    array.clear();
    array.reserve(Model.paragraphs.size());
    for (const LessonParagraph& p : Model.paragraphs) array.push_back(value(p));
  };
  auto ofSteps = [this](auto& lists, auto value) {
    lists.clear();
    lists.reserve(Model.paragraphs.size());
    for (const LessonParagraph& p : Model.paragraphs) {
      auto& inner = lists.emplace_back();
      inner.reserve(p.steps.size());
      for (const LessonStep& step : p.steps) inner.push_back(value(p, step));
    }
  };
  // The kind's own order or tiles, joined; the no-text keyword for other kinds.
  auto joinedFor = [this](const LessonParagraph& p, StepKind kind, const std::string& joined) {
    return p.kind == kind ? joined : Null_text_Xml_KeyWord;
  };
  ofParagraphs(AllParagraphesType_Array, [](const LessonParagraph& p) { return p.type; });
  ofParagraphs(AllParagraphsHedersTXT_Array, [](const LessonParagraph& p) { return p.header; });
  ofParagraphs(AllParagraphsHedersAnimation_Array,
               [](const LessonParagraph& p) { return p.headerAnimation; });
  ofParagraphs(IsCulculateAns_Array, [](const LessonParagraph& p) { return p.calculateAnswer; });
  ofParagraphs(NumberOfTextPartesForEachParagraph_Array,
               [](const LessonParagraph& p) { return static_cast<int>(p.steps.size()); });
  ofSteps(AllSubTextTXT_2D_List,
          [](const LessonParagraph&, const LessonStep& s) { return s.text; });
  ofSteps(AllSubTextAnimation_2D_List,
          [](const LessonParagraph&, const LessonStep& s) { return s.animation; });
  ofSteps(ImageForParagraphes_2D_List,
          [](const LessonParagraph&, const LessonStep& s) { return s.picture; });
  ofSteps(AnswersTextForParagraphes_2D_List,
          [](const LessonParagraph&, const LessonStep& s) { return s.answer; });
  // With the separator _SBR_, an order of 2, 0, 1 is stored as 2_SBR_0_SBR_1.
  ofSteps(RandomIdsForMCQChoswes_2D_List, [&](const LessonParagraph& p, const LessonStep& s) {
    return joinedFor(p, StepKind::Choice, lessons::joinOrder(s.choiceOrder, Xml_Seperator));
  });
  // Both rows go into one string, the first row in front. They have the same length, so rows 1, 0
  // and 0, 1 give four numbers, of which the first two are the first row.
  ofSteps(RandomIdsForConnectPartes_2D_List, [&](const LessonParagraph& p, const LessonStep& s) {
    return joinedFor(p, StepKind::Connect,
                     cat(lessons::joinOrder(s.connectFirstRow, Xml_Seperator), Xml_Seperator,
                         lessons::joinOrder(s.connectSecondRow, Xml_Seperator)));
  });
  ofSteps(LetterTilesForComplete_2D_List, [&](const LessonParagraph& p, const LessonStep& s) {
    return joinedFor(p, StepKind::Complete, text::join(s.tiles, Xml_Seperator));
  });
}

void LessonHanderl::UnloadLesson() {
  StopingSoundPlayer();
  // Comes before the ids and Model are reset, while they still describe the lesson being left.
  RecordProgressIfFinished();
  UnitID = 0;
  lessonID = 0;
  LessonName = "";
  reviewOrigins_.clear();
  RemoveBouttonListener();
  CountOfParagraphes = 0;
  TotalSteps = 0;
  ClearArray(AllParagraphesType_Array);
  ClearArray(AllParagraphsHedersTXT_Array);
  ClearArray(AllParagraphsHedersAnimation_Array);
  ClearArray(NumberOfTextPartesForEachParagraph_Array);
  clearSubTextLists();
  // With no paragraphs left, moveGuardOpen refuses moves, and with totalSteps at 0
  // LayOutCurrentStep returns at once.
  Model = {};
}

void LessonHanderl::clearSubTextLists() {
  AllSubTextTXT_2D_List.clear();
  AllSubTextAnimation_2D_List.clear();
  ImageForParagraphes_2D_List.clear();
  AnswersTextForParagraphes_2D_List.clear();
  RandomIdsForMCQChoswes_2D_List.clear();
  RandomIdsForConnectPartes_2D_List.clear();
  LetterTilesForComplete_2D_List.clear();
}

// Blanks the values but keeps the size: an array for three paragraphs still has three slots
// afterwards, each an empty string.
void LessonHanderl::ClearArray(std::vector<std::string>& arr) {
  std::fill(arr.begin(), arr.end(), std::string{});
}

void LessonHanderl::ClearArray(std::vector<int>& arr) { std::fill(arr.begin(), arr.end(), 0); }

std::string LessonHanderl::removeExtraSpaces(std::string str) {
  return lessons::removeExtraSpaces(str);
}

// The fill value never shows: every slot is drawn.
std::vector<int> LessonHanderl::GenerateRandomIntArray(int Arrlenght, int /*excludeNumber*/) {
  return lessons::randomPermutation(Arrlenght);
}

bool LessonHanderl::searchInIntArray(std::span<const int> Array, int number) {
  return std::find(Array.begin(), Array.end(), number) != Array.end();
}

std::string LessonHanderl::convertIntArrayToStringWithSeperator(const std::vector<int>& intArr) {
  std::string result = lessons::joinOrder(intArr, Xml_Seperator);
  Trace(cat("The Mirged Array is: ", result));
  return result;
}

void LessonHanderl::GenerateRandumUniqeIntArray(std::vector<int>& randomList, int mini, int max,
                                                int length) {
  // A refused range leaves randomList as it was: 0 to 3 with a length of 5 is refused, since 3 is
  // less than 5.
  if (max - mini < 0 || max - mini < length) {
    engine::trace("Can't Generate random array");
    return;
  }
  randomList = lessons::shuffledIndices(max);
}

// Affects later draws only, so it must come before StrartLesson to fix a lesson's orders. A
// negative seed wraps in the conversion to unsigned, as C++ defines.
void LessonHanderl::SetRandomSeed(int seed) { lessons::seedRandom(static_cast<unsigned>(seed)); }
