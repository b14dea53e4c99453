// Shows the lesson screen: its set-up when the screen starts, the title, and each position with
// its step counter, header, sub-text, picture, question panel and sounds.

#include <algorithm>
#include <cmath>

#include "arabic/ArabicDigits.h"
#include "arabic/FixMyArabic.h"
#include "catalog/iStaticVars.h"
#include "lessons/LessonHanderl.h"
#include "lessons/LessonText.h"
#include "lessons/SoundPlayer.h"
#include "lessons/StepView.h"
#include "lessons/UIAnimation.h"
#include "platform/engine/Trace.h"
#include "platform/media/AudioSource.h"
#include "platform/ui/AspectRatioFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

using engine::cat;
using engine::show;

namespace {

// The text as the screen shows it: backslash sequences decoded, or as written when they are not
// valid escapes.
std::string shownText(const std::string& text) {
  return lessons::regexUnescape(text).value_or(text);
}

// Lays out the Arabic texts shown under `o` now. A step set up after the texts' own per-frame
// work (by the auto-play's routine) would otherwise draw one frame of their letters unjoined, in
// reading order in a widget that draws left to right.
void layOutArabicNow(engine::SceneObject& o) {
  if (!o.activeInHierarchy()) return;
  if (auto* arabic = o.getComponent<arabic::FixMyArabic>()) arabic->update();
  for (const auto& child : o.children()) layOutArabicNow(*child);
}

}  // namespace

void LessonHanderl::start() {
  XmlFolder = iStaticVars::XmlFolder;
  LessonsDataSubFileName = iStaticVars::LessonsDataSubFileName;
  unitPrfexfileName = iStaticVars::unitPrfexfileName;
  unitsFname = iStaticVars::unitsFname;
  ImageFolderName = XmlFolder;
  SoundFolderName = XmlFolder;

  AutoPlay = AoutPToggleCom->isOn();
  maxButtonNumber = static_cast<int>(ChoosesImageComponnetArray.size());
  maxTileNumber = static_cast<int>(LetterTilesArray.size());

  ImageContainerComponent = ImageContainer->getComponent<engine::RawImage>();
  Image_ASpecRatFilterComp = ImageContainer->getComponent<engine::AspectRatioFitter>();
  ImageContainerComponent_FullScreen = ImageContainer_FullScreen->getComponent<engine::RawImage>();
  Image_ASpecRatFilterComp_FullScreen =
      ImageContainer_FullScreen->getComponent<engine::AspectRatioFitter>();
  right_wrong_SoundEffectAudioSource =
      right_wrong_SoundEffectGameObgict->getComponent<engine::AudioSource>();
  Sound_Player = getComponent<SoundPlayer>();
  subTextFontSize_ = ParegraphSubTextObject->fontSize;
  MeasureScreen();

  DefColorChosesTEXT_BUTON = {0.9f, 0.6f, 0.1f, 1};
  RightColorChosesTEXT_BUTON = {0, 0.61f, 0, 1};
  WrongColorChosesTEXT_BUTON = {0.8901961f, 0, 0, 1};
  ImageConnectColoer = {1, 1, 1, 1};
  TextConnectColoer = {0, 0.57f, 0.655f, 1};
  maxConnectNumber =
      static_cast<int>(std::min(ConnectFirstRowArray.size(), ConnectSecondRowArray.size()));

  ChoosesTextBTN_CompArray.clear();
  for (engine::SceneObject* choice : ChoosesTextBTNArray)
    ChoosesTextBTN_CompArray.push_back(choice ? choice->getComponent<engine::Button>() : nullptr);
  if (engine::SceneObject* first =
          ChoosesTextBTNArray.empty() ? nullptr : ChoosesTextBTNArray[0].get())
    if (engine::SceneObject* labelObject = first->find("Label"))
      if (auto* caption = labelObject->getComponent<engine::Text>()) {
        captionInk_ = caption->color;
        captionInkKnown_ = true;
      }
}

void LessonHanderl::MeasureScreen() {
  engine::LayoutRect* text = ParegraphSubTextObject->rect();
  if (text) {
    OrigianlSubTextHeight = text->height();
    OrigianlSubTextWidth = text->width();
    subTextHome_ = text->anchoredPosition();
  }
  if (auto* rect = ImageContainer->getComponent<engine::LayoutRect>()) {
    OrignalPicHight = rect->height();
    pictureHome_ = rect->anchoredPosition();
    // Answers beside the picture (a landscape screen) reach higher than its bottom, and answers
    // beside the text too (a short one) higher than the text's bottom.
    if (auto* area = questionArea()) {
      questionAreaHome_ = area->anchoredPosition();
      questionAreaHomeSize_ = area->sizeDelta();
      answersBesidePicture_ = area->worldRect().top() > rect->worldRect().bottom();
      answersBesideText_ = text && area->worldRect().top() > text->worldRect().bottom();
    }
  }
  // The marks' place for no one answer is where the screen put them now.
  markHomeKnown_ = false;
  if (Praise)
    if (auto* rect = Praise->object().getComponent<engine::LayoutRect>())
      praiseHome_ = rect->anchoredPosition();
}

void LessonHanderl::LayOutCurrentStep() {
  if (Model.totalSteps == 0) return;
  const lessons::LessonStep* step = currentStep();
  if (!step) return;
  if (lessons::withoutBlanks(step->text) != Null_text_Xml_KeyWord)
    ResizeSubTextObjectInCaseNoPictuer(false);
  layOutPicture(Model.pictureOf(CurrentParagraphID, CurrentSubTextOfParagraphID), step->text);
  lessons::stepView(currentKind()).layOut(*this);
  if (right_AnswersCaseImageObject->activeSelf() || wrog_AnswersCaseImageObject->activeSelf())
    placeMarks(markedAnswer_);
}

void LessonHanderl::SetUpScreen() {
  const bool nameAddsNothing = LessonName == Unit_name || LessonName.empty() || LessonName == " " ||
                               LessonName == "  " || LessonName == "    ";
  LessonNameTextObject->setText(nameAddsNothing ? Unit_name : cat(Unit_name, " - ", LessonName));
  CurrentSubTextOfParagraphID = 0;
  CurrentParagraphID = 0;
  CurrentStep = 1;
  setUpScreenForCurrentParagraph();
}

void LessonHanderl::setUpScreenForCurrentParagraph() {
  ++autoPlayWait_;  // a wait belongs to the step that began it
  const lessons::LessonStep* step = currentStep();
  if (!step) return;
  Trace(cat("Current paragraph ID: ", fileIndex()));
  Trace(cat("Current sub text ID: ", CurrentSubTextOfParagraphID));
  Trace(cat("Curretn Paragraph Type is: ", Model.shown(CurrentParagraphID)->type));
  CurentStepText->setText(arabic::countOf(CurrentStep, Model.totalSteps));
  if (CurrentStep == Model.totalSteps) reachedLastStep_ = true;

  hideAllQestionsElelments();
  show_hide_anserCaseObject(false);
  setHeaderTex();
  const std::string subText = step->text;
  setSubText(subText);
  setImage(subText);

  lessons::stepView(currentKind()).show(*this);

  StopingSoundPlayer();
  SendSoundsToPlay();

  // Next and Prev do what their moves do: cross into the next or previous paragraph, and Next
  // on the last step opens the closing step. The paragraph jumps stay within the paragraphs.
  NextParagraphButton->setInteractable(CurrentParagraphID <
                                       static_cast<int>(Model.paragraphs.size()) - 1);
  NextButton->setInteractable(CurrentStep < Model.totalSteps || LessonEndPanel);
  PrevParagraphButton->setInteractable(CurrentParagraphID > 0);
  PrevButton->setInteractable(CurrentStep > 1);
  layOutArabicNow(object());
}

void LessonHanderl::setHeaderTex() {
  if (!currentStep()) return;
  const std::string& header = Model.shown(CurrentParagraphID)->header;
  show(&HeaderTextObject->object(), true);
  HeaderTextObject->setText("");
  if (lessons::withoutBlanks(header) == Null_text_Xml_KeyWord) {
    show(&HeaderTextObject->object(), false);
    return;
  }
  HeaderTextObject->setText(shownText(header));
  if (CurrentSubTextOfParagraphID == 0) UIAnimation::FadeIn(&HeaderTextObject->object());
}

void LessonHanderl::setSubText(std::string CurrntSub) {
  ParegraphSubTextObject->setText("");
  if (lessons::withoutBlanks(CurrntSub) != Null_text_Xml_KeyWord) {
    show(&ParegraphSubTextObject->object(), true);
    ParegraphSubTextObject->setText(shownText(CurrntSub));
    ResizeSubTextObjectInCaseNoPictuer(false);
    UIAnimation::FadeIn(&ParegraphSubTextObject->object());
  } else {
    ParegraphSubTextObject->setText("");
    show(&ParegraphSubTextObject->object(), false);
  }
}

void LessonHanderl::setImage(std::string CurntSubtext) {
  HideFullScreenPicture();
  const lessons::LessonStep* step = currentStep();
  if (!step) return;
  const engine::TextureRef picture =
      Model.pictureOf(CurrentParagraphID, CurrentSubTextOfParagraphID);
  show(ImageContainer, picture != nullptr);
  if (!picture) {
    layOutPicture(picture, CurntSubtext);
    return;
  }
  show(ImageContainer_FullScreen, true);
  if (ImageContainerComponent) ImageContainerComponent->texture = picture;
  if (ImageContainerComponent_FullScreen) ImageContainerComponent_FullScreen->texture = picture;
  layOutPicture(picture, CurntSubtext);
  if (engine::AspectRatioFitter* fitter = Image_ASpecRatFilterComp) {
    Trace(cat("----Aspict raio-------> ", fitter->aspectRatio));
    if (Image_ASpecRatFilterComp_FullScreen)
      Image_ASpecRatFilterComp_FullScreen->aspectRatio = fitter->aspectRatio;
  }
  HideFullScreenPicture();
  UIAnimation::FadeIn(ImageContainer);
}

// The step's picture in its place and at its size; without one, its place goes to the text or
// the answers.
void LessonHanderl::layOutPicture(const engine::TextureRef& picture,
                                  const std::string& CurntSubtext) {
  if (!picture) {
    if (asksWithAnswers() || (CurntSubtext != Null_text_Xml_KeyWord &&
                              lessons::stepView(currentKind()).textTakesPicturePlace()))
      ResizeSubTextObjectInCaseNoPictuer(true);
    return;
  }
  const float under = lessons::stepView(currentKind()).roomUnderPicture(*this);
  const bool alone = CurntSubtext == Null_text_Xml_KeyWord;
  engine::LayoutRect* rect = ImageContainer->getComponent<engine::LayoutRect>();
  // Beside (or over) its text the picture has its place by it; alone, its place alone.
  const bool beside = textBesidePicture();
  float pictureHeight = OrignalPicHight - under;
  float widest = static_cast<float>(main_Refrence_width);
  if (beside) {
    const engine::Vec2 size = alone ? SideBySide.pictureAloneSize : SideBySide.pictureSize;
    pictureHeight = size.y - under;
    widest = size.x;
    if (rect)
      rect->setAnchoredPosition((alone ? SideBySide.pictureAloneAt : SideBySide.pictureAt) +
                                engine::Vec2{0, under});
  } else {
    placePicture(asksWithAnswers(), under);
    if (alone) pictureHeight += OrigianlSubTextHeight;
    // No wider than the column of the sub-text: a step of a picture alone grows its height over
    // the sub-text's place, and in a portrait window its width would follow past the window's.
    if (OrigianlSubTextWidth > 0) widest = std::min(widest, OrigianlSubTextWidth);
  }
  const float h = static_cast<float>(picture->height);
  const float w = static_cast<float>(picture->width);
  engine::AspectRatioFitter* fitter = Image_ASpecRatFilterComp;
  if (rect && fitter) {
    // A picture as wide as the column, give or take the rounding of its sizes, is not wider: taken
    // for wider, its width would come from the picture file's pixels.
    auto wider = [&] { return rect->width() > widest + 0.5f; };
    fitter->aspectMode = wider() ? engine::AspectRatioFitter::AspectMode::WidthControlsHeight
                                 : engine::AspectRatioFitter::AspectMode::HeightControlsWidth;
    rect->setSizeDelta({w, pictureHeight});
    fitter->aspectRatio = w / h;
    fitter->apply();
    if (wider()) {
      fitter->aspectRatio = w / h;
      rect->setSizeDelta({widest, pictureHeight});
      // Sizing the width from the height, the fitter's next pass would widen it again: the
      // capped width now sizes the height.
      fitter->aspectMode = engine::AspectRatioFitter::AspectMode::WidthControlsHeight;
      fitter->apply();
    }
  }
}

void LessonHanderl::ResizeSubTextObjectInCaseNoPictuer(bool noPic) {
  // Without a picture, a plain step's text grows over the picture's place, and a true/false,
  // choice or complete-the-answer step's answers move up into it: no empty gap either way.
  // Answers that stand beside the text as well keep their place, and the text grows.
  const bool question = noPic && asksWithAnswers() && !answersBesideText_;
  const float scale = textBesidePicture() ? SideBySide.textScale : 1;
  const int fontSize = static_cast<int>(std::lround(static_cast<float>(subTextFontSize_) * scale));
  if (subTextFontSize_ > 0 && ParegraphSubTextObject->fontSize != fontSize) {
    ParegraphSubTextObject->fontSize = fontSize;
    ParegraphSubTextObject->markChanged();
  }
  if (auto* rect = ParegraphSubTextObject->rect()) {
    if (textBesidePicture()) {
      // Beside (or under) its picture, or in the whole room without one.
      rect->setSizeDelta(noPic ? SideBySide.textAloneSize : SideBySide.textSize);
      rect->setAnchoredPosition(noPic ? SideBySide.textAloneAt : SideBySide.textAt);
    } else {
      rect->setSizeDelta({OrigianlSubTextWidth,
                          OrigianlSubTextHeight + (noPic && !question ? OrignalPicHight : 0.f)});
      rect->setAnchoredPosition(subTextHome_);
    }
  }
  if (auto* rect = questionArea()) {
    // Under the picture they move up into its place; beside it, to the middle of the screen.
    // Moved up, they take the picture's room as well as their own.
    engine::Vec2 at = questionAreaHome_;
    engine::Vec2 size = questionAreaHomeSize_;
    if (question && answersBesidePicture_) {
      at.x = 0;
    } else if (question) {
      at.y += OrignalPicHight;
      size.y += OrignalPicHight;
    }
    rect->setAnchoredPosition(at);
    rect->setSizeDelta(size);
  }
}

bool LessonHanderl::textBesidePicture() const {
  return SideBySide.width > 0 && lessons::stepView(currentKind()).textBesidePicture();
}

bool LessonHanderl::asksWithAnswers() const {
  return lessons::stepView(currentKind()).hasAnswerArea();
}

engine::LayoutRect* LessonHanderl::questionArea() const {
  engine::SceneObject* area = TF_Panel ? TF_Panel->parent() : nullptr;
  return area ? area->getComponent<engine::LayoutRect>() : nullptr;
}

// Beside the answers, or in the middle of the screen for a step that has none beside it. Under a
// text that stands beside the answers' place, it stays under its text.
void LessonHanderl::placePicture(bool besideAnswers, float under) {
  auto* rect = ImageContainer->getComponent<engine::LayoutRect>();
  if (!rect) return;
  engine::Vec2 at = pictureHome_ + engine::Vec2{0, under};
  const bool underItsText = answersBesideText_ && ParegraphSubTextObject->object().activeSelf();
  if (answersBesidePicture_ && !besideAnswers && !underItsText) at.x = 0;
  rect->setAnchoredPosition(at);
}

void LessonHanderl::hideAllQestionsElelments() {
  Trace("We hide....All Question elements");
  lessons::hideEveryView(*this);
}

void LessonHanderl::show_hide_anserCaseObject(bool shown) {
  show(right_AnswersCaseImageObject, shown);
  show(wrog_AnswersCaseImageObject, shown);
}

void LessonHanderl::Show_Tf_Icon() {
  Trace("We show ....TF ICON");
  show(TF_Panel, true);
}

void LessonHanderl::Show_MCQ_Icon() {
  Trace("We show ....MCQ ICON");
  show(IsImageMCQQestion() ? MCQImgePanel : MCQ_Panel, true);
}

void LessonHanderl::Show_COM_Icon() {
  Trace("We show ....COM ICON");
  show(CompleteAnsPanel, true);
}

void LessonHanderl::ShowFullScreenPicture() {
  if (!ImageContainerComponent_FullScreen || !ImageContainerComponent_FullScreen->texture) return;
  if (!ImageContainer || !ImageContainer->activeSelf()) return;
  show(FullScreenBackdrop, true);
  show(ImageContainer_FullScreen, true);
}

void LessonHanderl::HideFullScreenPicture() {
  show(ImageContainer_FullScreen, false);
  show(FullScreenBackdrop, false);
}
