// The questions of a lesson: button wiring, true/false, text and picture choices,
// complete-the-answer, and the answer effect with its marks, colours and sounds.

#include <algorithm>
#include <utility>

#include "catalog/ContentPaths.h"
#include "lessons/LessonHanderl.h"
#include "lessons/LessonText.h"
#include "lessons/SoundPlayer.h"
#include "lessons/TraceBoard.h"
#include "platform/engine/Trace.h"
#include "platform/media/AudioSource.h"
#include "platform/media/Picture.h"
#include "platform/text/Split.h"
#include "platform/ui/ColorSpace.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

using engine::cat;
using engine::show;

namespace {

// The choices' buttons are found on the choice objects, and a choice may have none.
void listen(engine::Button* button, std::function<void()> handler) {
  // A missing button leaves the handler unused, so callers can pass a lookup result without
  // checking it first.
  if (button) button->onClick.addListener(std::move(handler));
}

// Clears the button's whole listener list, so a handler added by other code goes with those added
// through listen.
void unlisten(engine::Button* button) {
  if (button) button->onClick.removeAllListeners();
}

}  // namespace

// Wires the controls to their handlers. The lambdas hold a bare this, so RemoveBouttonListener
// must run before this object goes away. A control wired here needs its matching line there.
void LessonHanderl::AddButtonListener() {
  listen(NextButton, [this] { NextParagraph(); });
  listen(PrevButton, [this] { PrevParagraph(); });
  listen(NextParagraphButton, [this] { SkipForwardSubParagraphs(); });
  listen(PrevParagraphButton, [this] { SkipBackSubParagraphs(); });
  listen(TrueButton, [this] { ClickOnTrueBoutton(); });
  listen(FalseButton, [this] { ClickOnFalseBoutton(); });
  listen(ShowMyAnsweButton, [this] { ClickOnShowMyAnswer(); });
  listen(CheckMyAnsweButton, [this] { ClickOnCheckMyAnswer(); });
  // The id is captured by value and counts from 1, so the button at index 0 reports 1.
  // ClickOnMCQBoutton relies on this when it compares the id with the right place plus one.
  for (std::size_t i = 0; i < ChoosesTextBTN_CompArray.size(); ++i)
    listen(ChoosesTextBTN_CompArray[i],
           [this, id = static_cast<int>(i) + 1] { ClickOnMCQBoutton(id); });
  // Picture choices share the handler and numbering of the text choices, so one id means the same
  // place on screen in both kinds of question.
  for (std::size_t i = 0; i < ChoRawImageBTNsArray.size(); ++i)
    listen(ChoRawImageBTNsArray[i],
           [this, id = static_cast<int>(i) + 1] { ClickOnMCQBoutton(id); });
  for (std::size_t i = 0; i < LetterTilesArray.size(); ++i)
    listen(LetterTilesArray[i]->getComponent<engine::Button>(),
           [this, id = static_cast<int>(i) + 1] { ClickOnLetterTile(id); });
  listen(DeleteTileButton, [this] { ClickOnDeleteTile(); });
  // Connect places are numbered from 1 and the last number is included, unlike the zero-based
  // arrays above.
  for (int id = 1; id <= 2 * maxConnectNumber; ++id)
    listen(connectPlace(id)->getComponent<engine::Button>(),
           [this, id] { ClickOnConnectBoutton(id); });
  LetterTraceBoard->onPenUp.addListener(this, [this] { JudgeTrace(); });
  // A new try, typed or traced, takes the last wrong mark away.
  LetterTraceBoard->onPenDown.addListener(this,
                                          [this] { show(wrog_AnswersCaseImageObject, false); });
  CompleteInputTextField->onValueChanged.addListener(
      this, [this](const std::string&) { show(wrog_AnswersCaseImageObject, false); });
}

// Undoes AddButtonListener control by control. Whole lists are emptied, so listeners other code
// put on these events are lost as well.
void LessonHanderl::RemoveBouttonListener() {
  unlisten(PrevButton);
  unlisten(NextButton);
  unlisten(NextParagraphButton);
  unlisten(PrevParagraphButton);
  unlisten(TrueButton);
  unlisten(FalseButton);
  for (engine::Button* b : ChoosesTextBTN_CompArray) unlisten(b);
  unlisten(ShowMyAnsweButton);
  unlisten(CheckMyAnsweButton);
  for (engine::Button* b : ChoRawImageBTNsArray) unlisten(b);
  for (engine::SceneObject* tile : LetterTilesArray) unlisten(tile->getComponent<engine::Button>());
  unlisten(DeleteTileButton);
  for (int id = 1; id <= 2 * maxConnectNumber; ++id)
    unlisten(connectPlace(id)->getComponent<engine::Button>());
  LetterTraceBoard->onPenUp.removeAllListeners();
  LetterTraceBoard->onPenDown.removeAllListeners();
  CompleteInputTextField->onValueChanged.removeAllListeners();
}

// Returns a copy of the current step's answers, empty when there is no paragraph or step, so
// callers test for empty before reading entry 0. That entry carries the meaning: the true or false
// keyword, the picture keyword, or the answer to fill in. Every call also traces the whole list.
std::vector<std::string> LessonHanderl::GetCurrentAnswersArray() {
  if (Model.paragraphs.empty()) return {};
  const lessons::LessonStep* step = currentStep();
  if (!step) return {};
  const std::vector<std::string>& parts = step->answers;
  for (std::size_t i = 0; i < parts.size(); ++i)
    Trace(cat("----->The ", i, " Answer is: ", parts[i]));
  return parts;
}

// A picture question is recognised by its first answer being the picture keyword, extra spaces
// aside; a step without answers counts as a text question.
bool LessonHanderl::IsImageMCQQestion() {
  std::vector<std::string> parts = GetCurrentAnswersArray();
  return !parts.empty() && removeExtraSpaces(parts[0]) == Xml_is_ImageKeyword;
}

// A text choice is said aloud as soon as it is pressed, so a child who cannot read hears each
// word before choosing; the answer is given when the press ends on it (a click), and a finger
// slid off the choice gives none.
void LessonHanderl::SpeakPressedChoices() {
  // Holds what each button's state was at the previous call, so a choice is spoken on the change
  // to pressed and not again while the finger stays down. Places added by the resize start as not
  // pressed.
  choicePressed_.resize(ChoosesTextBTN_CompArray.size(), false);
  // A hidden panel counts as nothing pressed, which also clears the remembered presses for the
  // next time it is shown.
  const bool shown = MCQ_Panel && MCQ_Panel->activeInHierarchy();
  for (std::size_t k = 0; k < ChoosesTextBTN_CompArray.size(); ++k) {
    engine::Button* b = ChoosesTextBTN_CompArray[k].get();
    const bool pressed = shown && b && b->state() == engine::Selectable::State::Pressed;
    // The picture test comes last because it copies and traces the answers; here that happens just
    // on a new press.
    if (pressed && !choicePressed_[k] && !IsImageMCQQestion()) speakChoice(k);
    choicePressed_[k] = pressed;
  }
}

// Turns a place on screen into the answer part shown there, so the sound follows the word and not
// the button. With the order {2, 0, 1}, place 0 holds part 2 and asks for sound number 3, as the
// sounds are numbered from 1. A place beyond the order gives -1 and stays silent.
void LessonHanderl::speakChoice(std::size_t place) {
  if (!Sound_Player) return;
  const lessons::LessonStep* step = currentStep();
  if (!step) return;
  const std::vector<int>& order = step->choiceOrder;
  const int part = place < order.size() ? order[place] : -1;
  if (part < 0) return;
  const std::string sound = catalog::choiceSound(contentFolder(SoundFolderName), fileIndex() + 1,
                                                 subTextIndex() + 1, part + 1);
  Trace(cat("Say choice ", place + 1, ": ", sound));
  Sound_Player->PlaySounds({sound});
}

// Fills the choices in the step's shuffled order. Text choices are shown as the loop goes, while
// pictures are first all loaded and then shown, so a picture that fails to load leaves no
// half-filled question. Choices beyond the order are not hidden here.
void LessonHanderl::SetMCQText() {
  const lessons::LessonStep* step = currentStep();
  if (!step) return;
  const int f = fileIndex();
  const std::vector<std::string> answers = GetCurrentAnswersArray();
  // Entry k names the answer part that stands at place k: with {2, 0, 1} the first button shows
  // answers[2], and the right answer, part 0, is on the second.
  const std::vector<int>& order = step->choiceOrder;
  // The order holds no more places than there are buttons (the loader sees to it).
  const std::size_t shown = std::min(order.size(), static_cast<std::size_t>(maxButtonNumber));
  const bool pictures = IsImageMCQQestion();
  std::vector<std::pair<std::size_t, engine::TextureRef>> choicePictures;
  for (std::size_t k = 0; k < shown; ++k) {
    const int part = order[k];
    // A part without an answer behind it is skipped, and its button stays as it was.
    if (part < 0 || part >= static_cast<int>(answers.size())) continue;
    if (!pictures) {
      if (k >= ChoosesTextBTNArray.size() || !ChoosesTextBTNArray[k]) continue;
      show(ChoosesTextBTNArray[k], true);
      if (auto* label = ChoosesTextBTNArray[k]->getComponentInChildren<engine::Text>())
        label->setText(answers[part]);
    } else {
      if (k >= ChoosesImageComponnetArray.size() || !ChoosesImageComponnetArray[k]) continue;
      const std::string path = catalog::choicePicture(contentFolder(ImageFolderName), f + 1,
                                                      subTextIndex() + 1, part + 1);
      Trace(cat("MCQ image path: ", path));
      engine::TextureRef picture = engine::loadPicture(path);
      if (!picture) {
        // A missing choice would be a blank box that can be tapped, and may be the right one:
        // the question is not asked at all.
        Trace(cat("MCQ image not found, the question is not asked: ", path));
        show(MCQImgePanel, false);
        return;
      }
      // The place is kept beside its picture because skipped places make the position in this list
      // differ from the place on screen.
      choicePictures.emplace_back(k, std::move(picture));
    }
  }
  // For a text question the list is empty and this loop does nothing.
  for (auto& [k, picture] : choicePictures) {
    show(&ChoosesImageComponnetArray[k]->object(), true);
    ChoosesImageComponnetArray[k]->texture = std::move(picture);
  }
}

void LessonHanderl::EmptyCompleteText() { setInputText(""); }

// Returns a reference to the step's own list, so it must not be kept beyond the step. The static
// empty list gives the early returns something that outlives the call.
const std::vector<std::string>& LessonHanderl::currentTileLetters() const {
  static const std::vector<std::string> none;
  if (Model.paragraphs.empty()) return none;
  const lessons::LessonStep* step = currentStep();
  return step ? step->tiles : none;
}

// The step's letters on its tiles, in the order drawn at load; tiles beyond them stay hidden, and
// without letters (an answer the tiles cannot spell) the delete tile goes too.
void LessonHanderl::ShowLetterTiles() {
  const std::vector<std::string>& letters = currentTileLetters();
  for (std::size_t k = 0; k < LetterTilesArray.size(); ++k) {
    engine::SceneObject* tile = LetterTilesArray[k];
    if (!tile) continue;
    show(tile, k < letters.size());
    if (k >= letters.size()) continue;
    if (auto* label = tile->getComponentInChildren<engine::Text>()) label->setText(letters[k]);
  }
  show(&DeleteTileButton->object(), !letters.empty());
}

void LessonHanderl::ClickOnLetterTile(int TileID) {
  const std::vector<std::string>& letters = currentTileLetters();
  // Tile numbers count from 1, and a number beyond the step's letters is ignored before it can
  // index the list.
  if (TileID < 1 || TileID > static_cast<int>(letters.size())) return;
  const std::string& letter = letters[TileID - 1];
  Trace(cat("You Click on letter tile No.: ", TileID, " ", letter));
  typeIntoField(letter);
  // Its name is said where the lesson has it, as a text choice is when pressed.
  if (auto sound = Model.letterNameSounds.find(letter);
      sound != Model.letterNameSounds.end() && Sound_Player) {
    Trace(cat("Say letter tile ", TileID, ": ", sound->second));
    Sound_Player->PlaySounds({sound->second});
  }
}

void LessonHanderl::ClickOnDeleteTile() {
  Trace("You Click on the delete tile");
  // Deletion travels as a typed backspace through the same path as a letter, so the field regains
  // the focus here too.
  typeIntoField("\b");
}

// The field keeps the focus a tile took, so its caret shows where the next letter goes and the
// keyboard types on without another tap on the field.
void LessonHanderl::typeIntoField(const std::string& typed) {
  CompleteInputTextField->typeText(typed);
  engine::EventSystem::setSelected(CompleteInputTextField);
}

void LessonHanderl::ClickOnTrueBoutton() {
  Trace("You click on true button");
  const std::vector<std::string> answers = GetCurrentAnswersArray();
  // The keyword is compared exactly, without the trimming and case folding of comapirAnswers, and
  // a step without answers is judged wrong.
  const bool right = !answers.empty() && answers[0] == Right_Xml_KeyWord;
  Trace(right ? "Right Answer" : "Wrong Answer");
  // Must be set before AnswersEffect, which places the marks by it and then clears it.
  chosenAnswer_ = &TrueButton->object();
  AnswersEffect(right);
}

// Judged by the false keyword itself, not as the opposite of the true button, so an answer that is
// neither keyword makes this button wrong.
void LessonHanderl::ClickOnFalseBoutton() {
  Trace("You click on false button");
  const std::vector<std::string> answers = GetCurrentAnswersArray();
  const bool right = !answers.empty() && answers[0] == False_Xml_KeyWord;
  Trace(right ? "Right Answer" : "Wrong Answer");
  chosenAnswer_ = &FalseButton->object();
  AnswersEffect(right);
}

// Finds the zero-based place where part 0, the right choice, landed after shuffling: {2, 0, 1}
// gives 1. Without a step, or with no part 0 in the order, it gives -1.
int LessonHanderl::Get_Radomized_Right_Answer_ID() {
  if (Model.paragraphs.empty()) return -1;
  const lessons::LessonStep* step = currentStep();
  if (!step) return -1;
  const std::vector<int>& order = step->choiceOrder;
  for (std::size_t k = 0; k < order.size(); ++k)
    if (order[k] == 0) return static_cast<int>(k);
  return -1;
}

void LessonHanderl::ClickOnMCQBoutton(int ClickedButtonID) {
  Trace(cat("You Click on MCQ button No.: ", ClickedButtonID));
  // A place counts from 0 and a button from 1, so place 1 makes button 2 right. When there is no
  // right place, -1 + 1 is 0, which matches no button, and every choice is wrong.
  const bool right = Get_Radomized_Right_Answer_ID() + 1 == ClickedButtonID;
  Trace(right ? "Right Answer" : "Wrong Answer");
  // An id of 0 would wrap to a huge index here, so k is used only under the check that follows.
  const std::size_t k = static_cast<std::size_t>(ClickedButtonID - 1);
  if (ClickedButtonID >= 1) {
    if (IsImageMCQQestion() && k < ChoRawImageBTNsArray.size() && ChoRawImageBTNsArray[k])
      chosenAnswer_ = &ChoRawImageBTNsArray[k]->object();
    else if (k < ChoosesTextBTNArray.size())
      chosenAnswer_ = ChoosesTextBTNArray[k].get();
  }
  AnswersEffect(right);
  if (ClickedButtonID >= 1 && ClickedButtonID <= static_cast<int>(ChoosesTextBTN_CompArray.size()))
    ChangeBouttonColor(ChoosesTextBTN_CompArray[ClickedButtonID - 1],
                       right ? RightColorChosesTEXT_BUTON : WrongColorChosesTEXT_BUTON);
}

void LessonHanderl::ClickOnShowMyAnswer() {
  Trace("You Click on Show My Answer");
  // Asking for the answer is reported as a wrong one before the field is filled, so a correct
  // check afterwards does not come first.
  CountFirstAnswer(false);
  // AnswersEffect compares this with the current step and withholds the reward for a right answer
  // while they are equal.
  answerShownStep_ = CurrentStep;
  ShowRightAnsInComplteCase();
}

// Shows the first accepted answer; where a question accepts several, the others are not shown.
void LessonHanderl::ShowRightAnsInComplteCase() {
  const std::vector<std::string> answers = GetCurrentAnswersArray();
  if (!answers.empty()) setInputText(answers[0]);
}

void LessonHanderl::ClickOnCheckMyAnswer() {
  const std::string typed = inputText();
  const std::vector<std::string> answers = GetCurrentAnswersArray();
  // A step without answers cannot be judged: the press leaves no mark, no sound and no count.
  if (answers.empty()) return;
  Trace(cat("You Click on Check My Answer And your answer is: ", typed,
            " And right answer is: ", answers[0]));
  chosenAnswer_ = &CompleteInputTextField->object();
  // With several accepted answers one match is enough, and the field keeps what was typed. With a
  // single answer, a right entry is replaced by the stored spelling, so a typed "cat" becomes
  // "Cat" if the lesson has it so.
  if (answers.size() > 1) {
    Trace("Is Mulit Ans!");
    for (const std::string& accepted : answers) {
      if (comapirAnswers(typed, accepted)) {
        Trace("Right Answer");
        AnswersEffect(true);
        return;
      }
    }
  } else {
    Trace("Is Singel Ans!");
    if (comapirAnswers(typed, answers[0])) {
      Trace("Right Answer");
      AnswersEffect(true);
      ShowRightAnsInComplteCase();
      return;
    }
  }
  Trace("Wrong Answer");
  AnswersEffect(false);
}

// Compares without regard to extra spaces or to the case of A to Z. Other bytes pass unchanged,
// which keeps multi-byte UTF-8 letters whole but also means that "É" and "é" differ.
bool LessonHanderl::comapirAnswers(std::string str1, std::string str2) {
  auto lower = [](std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) {
      return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return s;
  };
  return lower(removeExtraSpaces(str1)) == lower(removeExtraSpaces(str2));
}

// The common end of the true/false, choice and typed answers: it counts the answer, places the
// marks, then shows the mark and plays the sound. Callers set chosenAnswer_ first.
void LessonHanderl::AnswersEffect(bool RightAnswer) {
  // Counted before the check for a shown answer, so that early return does not skip the count.
  CountFirstAnswer(RightAnswer);
  // The exchange empties chosenAnswer_, so a later answer that sets no control does not inherit
  // this one's place.
  placeMarks(std::exchange(chosenAnswer_, nullptr));
  if (RightAnswer && answerShownStep_ == CurrentStep) {
    // The control filled the answer in: it is shown, not won.
    Trace("The answer was shown: no reward");
    // Both marks are hidden, so one left by an earlier try does not stand beside the shown answer.
    // A wrong answer after showing does not come this way and still gets its mark and sound.
    show(right_AnswersCaseImageObject, false);
    show(wrog_AnswersCaseImageObject, false);
    return;
  }
  show(right_AnswersCaseImageObject, RightAnswer);
  show(wrog_AnswersCaseImageObject, !RightAnswer);
  if (Praise) {
    if (RightAnswer) {
      placePraise();
      Praise->Play();
    } else
      show(&Praise->object(), false);
  }
  if (!right_wrong_SoundEffectAudioSource) return;
  engine::AudioClipRef clip =
      engine::loadAudioClip(RightAnswer ? "audio/rightAns" : "audio/wrongAns");
  // The clip is set even when loading failed, so the source does not keep the sound of the
  // previous answer; playing waits for a real clip.
  right_wrong_SoundEffectAudioSource->setClip(clip);
  if (clip) right_wrong_SoundEffectAudioSource->play();
}

// Works on a copy of the button's colour block and writes it back, so the colours not named here
// keep their values.
void LessonHanderl::ChangeBouttonColor(engine::Button* BTN, engine::Color clr) {
  if (!BTN) return;
  engine::ColorBlock colors = BTN->colors;
  colors.normalColor = clr;
  colors.highlightedColor = clr;
  colors.pressedColor = clr;
  // A button a finger chose stays selected: it keeps the colour, so its caption stays readable.
  colors.selectedColor = clr;
  BTN->colors = colors;
  // Its caption stays readable on the new colour: the dark ink the scene gave it, or white.
  if (engine::SceneObject* labelObject = BTN->object().find("Label"))
    if (auto* caption = labelObject->getComponent<engine::Text>(); caption && captionInkKnown_)
      caption->color = engine::moreContrasting(clr, {1, 1, 1, 1}, captionInk_);
}

std::string LessonHanderl::inputText() const { return CompleteInputTextField->text(); }

// Replaces the whole text, whereas typeIntoField adds to it as typing does and takes the focus.
void LessonHanderl::setInputText(const std::string& text) { CompleteInputTextField->setText(text); }
