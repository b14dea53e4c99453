// The load of a lesson data file into the lesson model, its shuffles, and the unload.

#include <algorithm>
#include <pugixml.hpp>
#include <stdexcept>

#include "catalog/ContentPaths.h"
#include "catalog/iStaticVars.h"
#include "lessons/LessonFile.h"
#include "lessons/LessonHanderl.h"
#include "lessons/LessonRandom.h"
#include "lessons/LessonText.h"
#include "lessons/LetterTiles.h"
#include "platform/engine/Trace.h"
#include "platform/media/Picture.h"
#include "platform/store/Resources.h"
#include "platform/text/Split.h"

using engine::cat;
using lessons::innerText;

namespace {

[[noreturn]] void refuse(LessonHanderl& h, const std::string& line) {
  h.Trace(line);
  throw std::runtime_error(line);
}

}  // namespace

std::string LessonHanderl::contentFolder(const std::string& root) const {
  return catalog::lessonFolder(root, unitsFname, unitPrfexfileName, LessonsDataSubFileName, UnitID,
                               lessonID);
}

void LessonHanderl::StrartLesson(std::string _UnitName, std::string _LessonName) {
  UnitID = iStaticVars::CurrentUnitID + 1;
  lessonID = iStaticVars::CurrentLessonID + 1;
  Unit_name = std::move(_UnitName);
  LessonName = std::move(_LessonName);

  const std::string path = catalog::dataFile(contentFolder(XmlFolder));
  engine::trace(cat("tempLessonPath: ", path));

  auto text = engine::Resources::loadText(path);
  if (!text) refuse(*this, cat("Lesson file not found: ", path));
  auto document = lessons::parseLessonFile(*text);
  if (!document) refuse(*this, document.error());
  LessonXml = std::move(document).take();
  // Neither the flag nor a wait begun in the previous lesson may advance this lesson's first step.
  WaiteforSoundEnd = false;
  CurrentIDBeforWating = -1;

  Trace(cat("Lesson handelr recive UnitID ", UnitID, " LessonID ", lessonID,
            " Lesson name: ", LessonName));
  try {
    readLessonXmlFile();
  } catch (const std::runtime_error&) {
    // Nothing of a refused lesson stays in the model, so the next start meets an empty one.
    UnloadLesson();
    throw;
  }
  SetUpScreen();
  AddButtonListener();
}

void LessonHanderl::readLessonXmlFile() {
  const pugi::xml_node root = LessonXml->document_element();
  // The check the main screen asks before it offers the lesson: every step needs a paragraph and
  // a sub-text to show.
  if (auto accepted = lessons::checkParagraphs(root); !accepted) refuse(*this, accepted.error());
  int count = 0;
  for (pugi::xml_node p = root.child("Paragraph"); p; p = p.next_sibling("Paragraph")) ++count;
  Trace(cat("Number of Units: ", count));
  Trace(cat("Total Paragraph Count: ", count));
  CountOfParagraphes = count;

  AllParagraphesType_Array.assign(count, {});
  AllParagraphsHedersTXT_Array.assign(count, {});
  AllParagraphsHedersAnimation_Array.assign(count, {});
  IsCulculateAns_Array.assign(count, {});
  NumberOfTextPartesForEachParagraph_Array.assign(count, 0);
  clearSubTextLists();

  int i = 0;
  for (pugi::xml_node p = root.child("Paragraph"); p; p = p.next_sibling("Paragraph"), ++i) {
    Trace("----------------NEW Paragraph--------------");
    for (const char* shown : {"Type", "Header", "HeaderAnimation"})
      Trace(cat(shown, ": ", innerText(p.child(shown))));

    const std::string kind = removeExtraSpaces(innerText(p.child("Type")));
    AllParagraphesType_Array[i] = kind;
    AllParagraphsHedersTXT_Array[i] = removeExtraSpaces(innerText(p.child("Header")));
    AllParagraphsHedersAnimation_Array[i] =
        removeExtraSpaces(innerText(p.child("HeaderAnimation")));
    IsCulculateAns_Array[i] = removeExtraSpaces(innerText(p.child("CulculateAns")));

    auto& texts = AllSubTextTXT_2D_List.emplace_back();
    auto& animations = AllSubTextAnimation_2D_List.emplace_back();
    auto& pictures = ImageForParagraphes_2D_List.emplace_back();
    auto& answers = AnswersTextForParagraphes_2D_List.emplace_back();
    auto& choiceOrders = RandomIdsForMCQChoswes_2D_List.emplace_back();
    auto& connectOrders = RandomIdsForConnectPartes_2D_List.emplace_back();

    for (int n = 1;; ++n) {
      const pugi::xml_node elements[] = {p.child(cat("Text", n).c_str()),
                                         p.child(cat("TextAnimation", n).c_str()),
                                         p.child(cat("Ans", n).c_str())};
      bool missing = false;
      for (const pugi::xml_node& e : elements) {
        if (!e) {
          missing = true;
          break;
        }
        Trace(innerText(e));
      }
      if (missing) {
        NumberOfTextPartesForEachParagraph_Array[i] = n - 1;
        Trace(cat("CurrentNumberOfParag: ", n - 1));
        break;
      }
      std::string text = removeExtraSpaces(innerText(elements[0]));
      if (text.empty()) {
        NumberOfTextPartesForEachParagraph_Array[i] = n - 1;
        Trace(cat("Number Of Text Partes for current paragraph: ", n - 1));
        break;
      }
      ++TotalSteps;
      texts.push_back(std::move(text));
      animations.push_back(removeExtraSpaces(innerText(elements[1])));
      answers.push_back(removeExtraSpaces(innerText(elements[2])));

      int parts = static_cast<int>(text::splitAt(answers.back(), Xml_Seperator).size());
      if (kind == MCQ_ParagraphKeyWord) {
        // Parts beyond the choice buttons could never be shown: the shuffle leaves them out, so
        // the right part (the first) is always on a button.
        if (maxButtonNumber > 0 && parts > maxButtonNumber) {
          Trace(cat("More choices than choice buttons, only the first ", maxButtonNumber,
                    " are shown: paragraph ", i + 1, " sub text ", n));
          parts = maxButtonNumber;
        }
        choiceOrders.push_back(
            convertIntArrayToStringWithSeperator(GenerateRandomIntArray(parts, -1)));
      } else {
        choiceOrders.push_back(Null_text_Xml_KeyWord);
      }
      if (kind == MCH_ParagraphKeyWord) {
        const int m = parts / 2;
        std::string first = convertIntArrayToStringWithSeperator(GenerateRandomIntArray(m, -1));
        std::string second = convertIntArrayToStringWithSeperator(GenerateRandomIntArray(m, -1));
        connectOrders.push_back(first + Xml_Seperator + second);
      } else {
        connectOrders.push_back(Null_text_Xml_KeyWord);
      }
      pictures.push_back(
          engine::loadPicture(catalog::subtextPicture(contentFolder(ImageFolderName), i + 1, n)));
    }
  }

  randomParagraphsIIDsList.clear();
  GenerateRandumUniqeIntArray(randomParagraphsIIDsList, 0, CountOfParagraphes, CountOfParagraphes);
  if (!CanRandom) std::sort(randomParagraphsIIDsList.begin(), randomParagraphsIIDsList.end());
  drawLetterTiles();
}

// Drawn after every other shuffle of the lesson, so that a seed still gives the orders it gave
// before the steps had tiles. The other tiles are first the letters the lesson names in its
// choices (the ones it teaches apart from its own), whose spoken names it packages.
void LessonHanderl::drawLetterTiles() {
  letterNameSounds_.clear();
  std::vector<std::string> named;
  for (std::size_t i = 0; i < AnswersTextForParagraphes_2D_List.size(); ++i) {
    if (AllParagraphesType_Array[i] != MCQ_ParagraphKeyWord) continue;
    for (std::size_t n = 0; n < AnswersTextForParagraphes_2D_List[i].size(); ++n) {
      const std::vector<std::string> parts =
          text::splitAt(AnswersTextForParagraphes_2D_List[i][n], Xml_Seperator);
      for (std::size_t c = 0; c < parts.size(); ++c) {
        const std::string letter = lessons::letterNamed(parts[c]);
        if (letter.empty() || letterNameSounds_.count(letter)) continue;
        named.push_back(letter);
        letterNameSounds_[letter] =
            catalog::choiceSound(contentFolder(SoundFolderName), i + 1, n + 1, c + 1);
      }
    }
  }
  for (std::size_t i = 0; i < AnswersTextForParagraphes_2D_List.size(); ++i) {
    auto& tiles = LetterTilesForComplete_2D_List.emplace_back();
    for (std::size_t n = 0; n < AnswersTextForParagraphes_2D_List[i].size(); ++n) {
      if (AllParagraphesType_Array[i] != COM_ParagraphKeyWord) {
        tiles.push_back(Null_text_Xml_KeyWord);
        continue;
      }
      const std::vector<std::string> accepted =
          text::splitAt(AnswersTextForParagraphes_2D_List[i][n], Xml_Seperator);
      const std::vector<std::string> letters =
          lessons::tileLetters(accepted[0], accepted, maxTileNumber, named);
      if (letters.empty() && maxTileNumber > 0)
        Trace(cat("The letter tiles cannot spell the answer: paragraph ", i + 1, " sub text ",
                  n + 1));
      tiles.push_back(text::join(letters, Xml_Seperator));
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

std::vector<int> LessonHanderl::GenerateRandomIntArray(int Arrlenght, int excludeNumber) {
  if (Arrlenght <= 0) return {};
  std::vector<int> out(Arrlenght, excludeNumber);
  // Only the slots filled so far count: a fill value inside 0 ... Arrlenght - 1 would otherwise
  // never be drawn and the loop would not end. They are looked up in a table, not searched, so
  // an answer of thousands of parts takes milliseconds.
  std::vector<bool> taken(Arrlenght, false);
  for (int slot = 0; slot < Arrlenght; ++slot) {
    int drawn;
    do drawn = lessons::randomBelow(Arrlenght);
    while (taken[drawn]);
    taken[drawn] = true;
    out[slot] = drawn;
  }
  return out;
}

bool LessonHanderl::searchInIntArray(std::span<const int> Array, int number) {
  return std::find(Array.begin(), Array.end(), number) != Array.end();
}

std::string LessonHanderl::convertIntArrayToStringWithSeperator(const std::vector<int>& intArr) {
  std::string result;
  for (std::size_t k = 0; k < intArr.size(); ++k) {
    if (k > 0) result += Xml_Seperator;
    result += std::to_string(intArr[k]);
  }
  Trace(cat("The Mirged Array is: ", result));
  return result;
}

void LessonHanderl::GenerateRandumUniqeIntArray(std::vector<int>& randomList, int mini, int max,
                                                int length) {
  if (max - mini < 0 || max - mini < length) {
    engine::trace("Can't Generate random array");
    return;
  }
  randomList.clear();
  std::vector<int> pool(std::max(max, 0));
  for (int v = 0; v < max; ++v) pool[v] = v;
  for (int k = 0; k < max; ++k) {
    const int at = lessons::randomBelow(static_cast<int>(pool.size()));
    randomList.push_back(pool[at]);
    pool.erase(pool.begin() + at);
  }
}

void LessonHanderl::SetRandomSeed(int seed) { lessons::seedRandom(static_cast<unsigned>(seed)); }
