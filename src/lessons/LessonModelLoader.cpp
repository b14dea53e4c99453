/*
 * Turns a parsed lesson document into a LessonModel and answers the screen's look-ups in it.
 * loadLessonModel checks the document, has Loader read the paragraphs in file order with their
 * steps, draws the order of the paragraphs, and lets Loader add the letter tiles last. The draws
 * follow one another, so moving, adding or dropping one changes what a given seed produces
 * afterwards. Once loaded, a position on screen is turned into a file index through the model's
 * order, and the step and picture look-ups build on that.
 */
#include "lessons/LessonModelLoader.h"

#include <algorithm>
#include <pugixml.hpp>

#include "catalog/ContentPaths.h"
#include "lessons/LessonFile.h"
#include "lessons/LessonRandom.h"
#include "lessons/LessonText.h"
#include "lessons/LetterTiles.h"
#include "platform/engine/Trace.h"
#include "platform/media/Picture.h"
#include "platform/text/Split.h"

using engine::cat;

namespace lessons {

// Compares exactly, case included, and the first matching pair wins, so a keyword listed twice
// takes its earlier kind.
StepKind LessonLoadSettings::kindOf(const std::string& type) const {
  for (const auto& [keyword, kind] : kindKeywords)
    if (type == keyword) return kind;
  return StepKind::Other;
}

// Goes through the order: with 2, 0, 1, position 0 gives paragraphs[2]. The pointer leads into the
// model's own vector, so it must not be kept after the model is replaced or unloaded.
const LessonParagraph* LessonModel::shown(int presentationIndex) const {
  if (presentationIndex < 0 || presentationIndex >= static_cast<int>(order.size())) return nullptr;
  const int f = order[presentationIndex];
  if (f < 0 || f >= static_cast<int>(paragraphs.size())) return nullptr;
  return &paragraphs[f];
}

const LessonStep* LessonModel::step(int presentationIndex, int subText) const {
  const LessonParagraph* p = shown(presentationIndex);
  if (!p || subText < 0 || subText >= static_cast<int>(p->steps.size())) return nullptr;
  return &p->steps[subText];
}

engine::TextureRef LessonModel::pictureOf(int presentationIndex, int subText) const {
  const LessonStep* current = step(presentationIndex, subText);
  if (!current) return nullptr;
  const LessonStep* next = step(presentationIndex, subText + 1);
  // Past the last sub-text, the next step is the first one of the paragraph shown next. On the
  // lesson's last step both look-ups give null and nothing is decoded ahead.
  if (!next) next = step(presentationIndex + 1, 0);
  // Started before texture(), which may have to decode the current picture here, so that the two
  // can overlap.
  if (next) next->picture.decodeAhead();
  return current->picture.texture();
}

// Draws again whenever a number is already taken: for a length of 3, the draws 1, 1, 2, 0 give 1,
// 2, 0. The loop ends because a free number is left for each slot. The count of draws varies,
// which also shifts the draws that follow.
std::vector<int> randomPermutation(int length) {
  if (length <= 0) return {};
  std::vector<int> out(length);
  // The slots filled so far are looked up in a table, not searched, so an answer of thousands of
  // parts takes milliseconds.
  std::vector<bool> taken(length, false);
  for (int slot = 0; slot < length; ++slot) {
    int drawn;
    do drawn = randomBelow(length);
    while (taken[drawn]);
    taken[drawn] = true;
    out[slot] = drawn;
  }
  return out;
}

// For a count of 3, the draws 1, 1, 0 give 1, 2, 0: taking 1 leaves the pool 0, 2, whose place 1
// holds 2.
std::vector<int> shuffledIndices(int count) {
  std::vector<int> out;
  // A negative count would turn into a huge unsigned size without the max.
  std::vector<int> pool(std::max(count, 0));
  for (int v = 0; v < count; ++v) pool[v] = v;
  for (int k = 0; k < count; ++k) {
    const int at = randomBelow(static_cast<int>(pool.size()));
    out.push_back(pool[at]);
    // Keeps the rest of the pool in order; filling the gap with the last entry instead would
    // change the orders a seed gives.
    pool.erase(pool.begin() + at);
  }
  return out;
}

std::string joinOrder(const std::vector<int>& order, const std::string& separator) {
  std::string result;
  for (std::size_t k = 0; k < order.size(); ++k) {
    if (k > 0) result += separator;
    result += std::to_string(order[k]);
  }
  return result;
}

namespace {

// Keeps references to the settings and the trace function, so it must not outlive the call that
// passed them.
class Loader {
 public:
  Loader(const LessonLoadSettings& settings, const TraceLine& trace)
      : s_(settings), trace_(trace) {}

  // Numbers the steps from 1 and stops at the first number that lacks its text, animation or
  // answer element. With Text1, Text2 and Text4, only two steps are read.
  LessonParagraph paragraph(const pugi::xml_node& p, int fileIndex, LessonModel& model) {
    trace_("----------------NEW Paragraph--------------");
    const std::string type = innerText(p.child("Type"));
    const std::string header = innerText(p.child("Header"));
    const std::string headerAnimation = innerText(p.child("HeaderAnimation"));
    trace_(cat("Type: ", type));
    trace_(cat("Header: ", header));
    trace_(cat("HeaderAnimation: ", headerAnimation));
    LessonParagraph out;
    out.type = removeExtraSpaces(type);
    out.kind = s_.kindOf(out.type);
    out.header = removeExtraSpaces(header);
    out.headerAnimation = removeExtraSpaces(headerAnimation);
    out.calculateAnswer = removeExtraSpaces(innerText(p.child("CulculateAns")));

    for (int n = 1;; ++n) {
      const pugi::xml_node elements[] = {p.child(cat("Text", n).c_str()),
                                         p.child(cat("TextAnimation", n).c_str()),
                                         p.child(cat("Ans", n).c_str())};
      std::string raw[3];  // each traced as written, then cleaned
      bool missing = false;
      for (int e = 0; e < 3; ++e) {
        if (!elements[e]) {
          missing = true;
          break;
        }
        raw[e] = innerText(elements[e]);
        trace_(raw[e]);
      }
      if (missing) {
        trace_(cat("CurrentNumberOfParag: ", n - 1));
        break;
      }
      LessonStep step;
      step.text = removeExtraSpaces(raw[0]);
      // A blank text ends the paragraph, so a step meant to have no text has to carry the keyword
      // for that instead.
      if (step.text.empty()) {
        trace_(cat("Number Of Text Partes for current paragraph: ", n - 1));
        break;
      }
      ++model.totalSteps;
      step.animation = removeExtraSpaces(raw[1]);
      step.answer = removeExtraSpaces(raw[2]);
      step.answers = text::splitAt(step.answer, s_.separator);
      shuffle(out.kind, step, fileIndex, n);
      // Picked by the paragraph's place in the file, counted from 1, so shuffling the paragraphs
      // does not change which picture a step gets.
      step.picture =
          engine::findPicture(catalog::subtextPicture(s_.pictureFolder, fileIndex + 1, n));
      // Read with the step, so that data files without it load as before.
      step.strokes = removeExtraSpaces(p.child(cat("Strokes", n).c_str()).text().get());
      out.steps.push_back(std::move(step));
    }
    return out;
  }

  // Drawn after every other shuffle of the lesson, so that a seed still gives the orders it gave
  // before the steps had tiles. The other tiles are first the letters the lesson names in its
  // choices (the ones it teaches apart from its own), whose spoken names it packages.
  void drawLetterTiles(LessonModel& model) {
    std::vector<std::string> named;
    for (std::size_t i = 0; i < model.paragraphs.size(); ++i) {
      const LessonParagraph& p = model.paragraphs[i];
      if (p.kind != StepKind::Choice) continue;
      for (std::size_t n = 0; n < p.steps.size(); ++n) {
        const std::vector<std::string>& parts = p.steps[n].answers;
        for (std::size_t c = 0; c < parts.size(); ++c) {
          const std::string letter = letterNamed(parts[c]);
          // The sound map doubles as the record of letters already met: a letter named twice is
          // listed once and keeps the sound of its first choice.
          if (letter.empty() || model.letterNameSounds.count(letter)) continue;
          named.push_back(letter);
          model.letterNameSounds[letter] =
              catalog::choiceSound(s_.soundFolder, static_cast<int>(i + 1), static_cast<int>(n + 1),
                                   static_cast<int>(c + 1));
        }
      }
    }
    // A second pass, because a complete-the-answer paragraph may stand in the file before the
    // choices that name letters.
    for (std::size_t i = 0; i < model.paragraphs.size(); ++i) {
      LessonParagraph& p = model.paragraphs[i];
      if (p.kind != StepKind::Complete) continue;
      for (std::size_t n = 0; n < p.steps.size(); ++n) {
        LessonStep& step = p.steps[n];
        step.tiles = tileLetters(step.answers[0], step.answers, s_.letterTiles, named);
        if (step.tiles.empty() && s_.letterTiles > 0)
          trace_(cat("The letter tiles cannot spell the answer: paragraph ", i + 1, " sub text ",
                     n + 1));
      }
    }
  }

 private:
  std::vector<int> tracedPermutation(int length) {
    std::vector<int> order = randomPermutation(length);
    trace_(cat("The Mirged Array is: ", joinOrder(order, s_.separator)));
    return order;
  }

  // Kinds other than these two draw nothing, so their steps do not shift the random numbers of
  // later ones.
  void shuffle(StepKind kind, LessonStep& step, int fileIndex, int n) {
    int parts = static_cast<int>(step.answers.size());
    if (kind == StepKind::Choice) {
      // Parts beyond the choice buttons could never be shown: the shuffle leaves them out, so
      // the right part (the first) is always on a button.
      if (s_.choiceButtons > 0 && parts > s_.choiceButtons) {
        trace_(cat("More choices than choice buttons, only the first ", s_.choiceButtons,
                   " are shown: paragraph ", fileIndex + 1, " sub text ", n));
        // With 6 parts and 4 buttons, the order holds 0 to 3 and the last two parts are left out.
        parts = s_.choiceButtons;
      }
      step.choiceOrder = tracedPermutation(parts);
    }
    if (kind == StepKind::Connect) {
      // Six parts make two rows of three, drawn separately. A 0 in the second row stands for part
      // 3, the first of the second half.
      step.connectFirstRow = tracedPermutation(parts / 2);
      step.connectSecondRow = tracedPermutation(parts / 2);
    }
  }

  const LessonLoadSettings& s_;
  const TraceLine& trace_;
};

}  // namespace

engine::Result<LessonModel> loadLessonModel(std::shared_ptr<pugi::xml_document> document,
                                            const LessonLoadSettings& settings,
                                            const TraceLine& trace) {
  // A handle into the document's tree, still valid after the shared pointer is moved into the
  // model, as the tree itself stays where it is.
  const pugi::xml_node root = document->document_element();
  // The check the main screen asks before it offers the lesson: every step needs a paragraph and
  // a sub-text to show. After it nothing in the file can fail.
  TRY(checkParagraphs(root));
  LessonModel model;
  int count = 0;
  for (pugi::xml_node p = root.child("Paragraph"); p; p = p.next_sibling("Paragraph")) ++count;
  trace(cat("Number of Units: ", count));
  trace(cat("Total Paragraph Count: ", count));

  Loader loader(settings, trace);
  int i = 0;
  for (pugi::xml_node p = root.child("Paragraph"); p; p = p.next_sibling("Paragraph"), ++i)
    model.paragraphs.push_back(loader.paragraph(p, i, model));
  model.order = shuffledIndices(count);
  // The order is drawn even when it is then sorted back to 0, 1, 2 and so on, so the tiles drawn
  // next start from the same point with shuffling on or off.
  if (!settings.shuffleParagraphs) std::sort(model.order.begin(), model.order.end());
  loader.drawLetterTiles(model);
  model.document = std::move(document);
  return model;
}

}  // namespace lessons
