// The load of a lesson data file into the lesson model, its shuffles, and the unload.

#include <algorithm>
#include <pugixml.hpp>
#include <stdexcept>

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

[[noreturn]] void refuse(LessonHanderl& h, const std::string& line) {
  h.Trace(line);
  throw std::runtime_error(line);
}

}  // namespace

std::string LessonHanderl::contentFolder(const std::string& root) const {
  return cat(root, "/", unitsFname, "/unit", UnitID, "/lesson", lessonID);
}

void LessonHanderl::StrartLesson(std::string _UnitName, std::string _LessonName) {
  UnitID = iStaticVars::CurrentUnitID + 1;
  lessonID = iStaticVars::CurrentLessonID + 1;
  Unit_name = std::move(_UnitName);
  LessonName = std::move(_LessonName);

  const std::string path = lessonDataPath(XmlFolder, unitsFname, unitPrfexfileName,
                                          LessonsDataSubFileName, UnitID, lessonID);
  engine::trace(cat("tempLessonPath: ", path));

  auto text = engine::Resources::loadText(path);
  if (!text) refuse(*this, cat("Lesson file not found: ", path));
  auto document = lessons::parseLessonFile(*text);
  if (!document) refuse(*this, document.error());
  LessonXml = std::move(document).take();

  Trace(cat("Lesson handelr recive UnitID ", UnitID, " LessonID ", lessonID,
            " Lesson name: ", LessonName));
  readLessonXmlFile();
  // Neither the flag nor a wait begun in the previous lesson may advance this lesson's first step.
  WaiteforSoundEnd = false;
  CurrentIDBeforWating = -1;
  SetUpScreen();
  AddButtonListener();
}

void LessonHanderl::readLessonXmlFile() {
  using lessons::StepKind;
  lessons::LessonLoadSettings settings{
      .pictureFolder = contentFolder(ImageFolderName),
      .soundFolder = contentFolder(SoundFolderName),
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
  auto loaded = lessons::loadLessonModel(LessonXml, settings,
                                         [this](const std::string& line) { Trace(line); });
  if (!loaded) {
    LessonXml = Model.document;  // the lesson loaded before stays whole
    refuse(*this, loaded.error());
  }
  // Steps counted before the load stay counted, as a second start without an unload adds to them.
  const int stepsBefore = TotalSteps;
  Model = std::move(loaded).take();
  Model.totalSteps += stepsBefore;
  mirrorModel();
}

void LessonHanderl::mirrorModel() {
  auto orderText = [this](bool has, const std::vector<int>& order) {
    return has ? lessons::joinOrder(order, Xml_Seperator) : Null_text_Xml_KeyWord;
  };
  LessonXml = Model.document;
  CountOfParagraphes = static_cast<int>(Model.paragraphs.size());
  TotalSteps = Model.totalSteps;
  randomParagraphsIIDsList = Model.order;
  AllParagraphesType_Array.clear();
  AllParagraphsHedersTXT_Array.clear();
  AllParagraphsHedersAnimation_Array.clear();
  IsCulculateAns_Array.clear();
  NumberOfTextPartesForEachParagraph_Array.clear();
  clearSubTextLists();
  for (const lessons::LessonParagraph& p : Model.paragraphs) {
    AllParagraphesType_Array.push_back(p.type);
    AllParagraphsHedersTXT_Array.push_back(p.header);
    AllParagraphsHedersAnimation_Array.push_back(p.headerAnimation);
    IsCulculateAns_Array.push_back(p.calculateAnswer);
    NumberOfTextPartesForEachParagraph_Array.push_back(static_cast<int>(p.steps.size()));
    auto& texts = AllSubTextTXT_2D_List.emplace_back();
    auto& animations = AllSubTextAnimation_2D_List.emplace_back();
    auto& pictures = ImageForParagraphes_2D_List.emplace_back();
    auto& answers = AnswersTextForParagraphes_2D_List.emplace_back();
    auto& choiceOrders = RandomIdsForMCQChoswes_2D_List.emplace_back();
    auto& connectOrders = RandomIdsForConnectPartes_2D_List.emplace_back();
    auto& tiles = LetterTilesForComplete_2D_List.emplace_back();
    for (const lessons::LessonStep& step : p.steps) {
      texts.push_back(step.text);
      animations.push_back(step.animation);
      pictures.push_back(step.picture);
      answers.push_back(step.answer);
      choiceOrders.push_back(orderText(p.kind == lessons::StepKind::Choice, step.choiceOrder));
      connectOrders.push_back(p.kind == lessons::StepKind::Connect
                                  ? cat(lessons::joinOrder(step.connectFirstRow, Xml_Seperator),
                                        Xml_Seperator,
                                        lessons::joinOrder(step.connectSecondRow, Xml_Seperator))
                                  : Null_text_Xml_KeyWord);
      tiles.push_back(p.kind == lessons::StepKind::Complete ? text::join(step.tiles, Xml_Seperator)
                                                            : Null_text_Xml_KeyWord);
    }
  }
}

void LessonHanderl::UnloadLesson() {
  StopingSoundPlayer();
  RecordProgressIfFinished();
  UnitID = 0;
  lessonID = 0;
  LessonName = "";
  RemoveBouttonListener();
  CountOfParagraphes = 0;
  TotalSteps = 0;
  ClearArray(AllParagraphesType_Array);
  ClearArray(AllParagraphsHedersTXT_Array);
  ClearArray(AllParagraphsHedersAnimation_Array);
  ClearArray(NumberOfTextPartesForEachParagraph_Array);
  clearSubTextLists();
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
  if (max - mini < 0 || max - mini < length) {
    engine::trace("Can't Generate random array");
    return;
  }
  randomList = lessons::shuffledIndices(max);
}

void LessonHanderl::SetRandomSeed(int seed) { lessons::seedRandom(static_cast<unsigned>(seed)); }
