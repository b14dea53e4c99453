// The connect question: two rows of m items from the answer parts (row 1 parts 1 … m, row 2 parts
// m + 1 … 2m) in the connect order shuffled at load. The learner taps an item of one row and then
// one of the other; a pair is right when both come from the same part number k, and a right pair
// stays joined by a line. Every pair gives the answer effect; the step is done when all are joined.
//
// An answer part is an item's text, or "IS_IMAGE" for the picture P_p_s_C, or "IS_SOUND" for the
// sound S_p_s_C, C being the part's number in the answer.

#include <algorithm>

#include "catalog/ContentPaths.h"
#include "lessons/LessonHanderl.h"
#include "lessons/LessonText.h"
#include "lessons/SoundPlayer.h"
#include "platform/engine/Trace.h"
#include "platform/media/Picture.h"
#include "platform/text/Utf8.h"
#include "platform/ui/AspectRatioFitter.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/LineWidget.h"
#include "platform/ui/Outline.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

using engine::cat;
using engine::show;

namespace {

constexpr engine::Vec2 SelectedOutline{6, -6};

// A letter's form alone ("بـ", "ـبـ"): one letter, with the joining strokes and marks that go
// with it.
bool isLetterForm(const std::string& item) {
  int letters = 0;
  for (char32_t c : engine::utf8Decode(item)) {
    const bool joinerOrMark =
        c == U'\u0640' || (c >= U'\u064B' && c <= U'\u065F') || c == U'\u0670' || c == U' ';
    if (!joinerOrMark) ++letters;
  }
  return letters == 1;
}

}  // namespace

engine::SceneObject* LessonHanderl::connectPlace(int placeID) const {
  if (placeID < 1 || placeID > 2 * maxConnectNumber) return nullptr;
  return placeID <= maxConnectNumber ? ConnectFirstRowArray[placeID - 1]
                                     : ConnectSecondRowArray[placeID - 1 - maxConnectNumber];
}

int LessonHanderl::ShiftIfConnectLesThanMax(int maxLe, int CurrentLe) {
  return (maxLe - CurrentLe) / 2;
}

void LessonHanderl::HideOrShowOutLine(engine::SceneObject* GObj, bool Hide) {
  if (!GObj) return;
  if (auto* outline = GObj->getComponent<engine::Outline>())
    outline->effectDistance = Hide ? engine::Vec2{0, 0} : SelectedOutline;
}

void LessonHanderl::HideAllConnectOutLine() {
  for (int id = 1; id <= 2 * maxConnectNumber; ++id) HideOrShowOutLine(connectPlace(id), true);
}

void LessonHanderl::hideConnectQuestion() {
  show(ConnectPanel, false);
  for (int id = 1; id <= 2 * maxConnectNumber; ++id) show(connectPlace(id), false);
  for (engine::LineWidget* line : ConnectLinesArray)
    if (line) line->clearPoints();
  EndConnectDrag();
  fitConnectPlaces();
  connectParts_.assign(2 * maxConnectNumber, -1);
  connectJoined_.assign(2 * maxConnectNumber, false);
  connectSelected_ = 0;
  connectedPairs_ = 0;
  connectPairCount_ = 0;
}

void LessonHanderl::ShowConnectQuestion() {
  Trace("We show ....MCH ICON");
  hideConnectQuestion();
  show(ConnectPanel, true);
  const lessons::LessonStep* step = currentStep();
  if (!step) return;
  const std::vector<std::string> answers = GetCurrentAnswersArray();
  // Two rows of m; more pairs than places keep only the first places' worth.
  const int m = static_cast<int>(answers.size()) / 2;
  if (static_cast<int>(step->connectFirstRow.size()) != m ||
      static_cast<int>(step->connectSecondRow.size()) != m)
    return;
  GenerateConnectTexter(true, false, 0, answers, step->connectFirstRow);
  GenerateConnectTexter(false, true, m, answers, step->connectSecondRow);
  for (int id = 1; id <= maxConnectNumber; ++id)
    if (connectParts_[id - 1] >= 0) ++connectPairCount_;
  fitConnectPlaces();
}

void LessonHanderl::GenerateConnectTexter(bool AddToFirstRaw, bool AddToSecondRaw,
                                          int SecondRowFirstElementID,
                                          std::vector<std::string> TempAnswerArray,
                                          std::vector<int> RnadomizArray) {
  // A row longer than its places is cut to them, and both rows to the same length, so that every
  // item shown has its partner on the screen.
  if (static_cast<int>(RnadomizArray.size()) > maxConnectNumber) {
    std::vector<int> kept;
    for (int entry : RnadomizArray)
      if (entry < maxConnectNumber) kept.push_back(entry);
    RnadomizArray = std::move(kept);
  }
  AddConnectText(AddToFirstRaw, AddToSecondRaw, SecondRowFirstElementID, std::move(TempAnswerArray),
                 std::move(RnadomizArray));
}

void LessonHanderl::AddConnectText(bool AddToFirstRaw, bool AddToSecondRaw,
                                   int SecondRowFirstElementID,
                                   std::vector<std::string> TempAnswerArray,
                                   std::vector<int> RnadomizArray) {
  if (AddToFirstRaw == AddToSecondRaw) return;
  const int m = static_cast<int>(RnadomizArray.size());
  const int shift = ShiftIfConnectLesThanMax(maxConnectNumber, m);
  const int firstID = AddToFirstRaw ? 1 : maxConnectNumber + 1;
  const int f = fileIndex();
  for (int j = 0; j < m; ++j) {
    const int part = SecondRowFirstElementID + RnadomizArray[j];
    if (part < SecondRowFirstElementID || part >= static_cast<int>(TempAnswerArray.size()))
      continue;
    const int id = firstID + shift + j;
    engine::SceneObject* place = connectPlace(id);
    if (!place) continue;
    connectParts_[id - 1] = part;
    show(place, true);

    const std::string item = removeExtraSpaces(TempAnswerArray[part]);
    const bool picture = item == Xml_is_ImageKeyword;
    const bool sound = item == Xml_is_SoundKeyword;
    const int s = subTextIndex() + 1;
    const std::string path =
        picture ? catalog::choicePicture(contentFolder(ImageFolderName), f + 1, s, part + 1)
                : catalog::choiceSound(contentFolder(SoundFolderName), f + 1, s, part + 1);
    if (engine::SceneObject* labelObject = place->find("Label"))
      if (auto* label = labelObject->getComponent<engine::Text>()) {
        label->setText(picture ? "" : sound ? "♪" : TempAnswerArray[part]);
        label->fontSize =
            !picture && !sound && isLetterForm(item) ? ConnectFormFontSize : ConnectWordFontSize;
      }
    if (engine::SceneObject* pictureObject = place->find("Picture")) {
      show(pictureObject, picture);
      if (auto* raw = pictureObject->getComponent<engine::RawImage>()) {
        raw->texture = picture ? engine::loadPicture(path) : nullptr;
        if (auto* fitter = pictureObject->getComponent<engine::AspectRatioFitter>();
            fitter && raw->texture)
          fitter->aspectRatio = static_cast<float>(raw->texture->width) / raw->texture->height;
      }
    }
    if (picture) Trace(cat("Connect image path: ", path));
    if (sound) Trace(cat("Connect sound path: ", path));
    ChangeBouttonColor(place->getComponent<engine::Button>(),
                       picture ? ImageConnectColoer : TextConnectColoer);
  }
  centreRow(firstID + shift, m);
}

// A picture fills its place, and the place takes the picture's shape inside the room the scene
// gave it, so that no strip of the place's own background shows beside the picture.
void LessonHanderl::fitConnectPlaces() {
  if (static_cast<int>(connectPlaceWidths_.size()) != 2 * maxConnectNumber) {
    connectPlaceWidths_.clear();
    for (int id = 1; id <= 2 * maxConnectNumber; ++id) {
      engine::SceneObject* place = connectPlace(id);
      auto* rect = place ? place->getComponent<engine::LayoutRect>() : nullptr;
      connectPlaceWidths_.push_back(rect ? rect->sizeDelta().x : 0);
    }
  }
  for (int id = 1; id <= 2 * maxConnectNumber; ++id) {
    engine::SceneObject* place = connectPlace(id);
    auto* rect = place ? place->getComponent<engine::LayoutRect>() : nullptr;
    auto* row =
        place && place->parent() ? place->parent()->getComponent<engine::LayoutRect>() : nullptr;
    if (!rect || !row) continue;
    engine::Vec2 size{connectPlaceWidths_[id - 1], row->sizeDelta().y};
    engine::SceneObject* pictureObject = place->find("Picture");
    auto* raw = pictureObject && pictureObject->activeSelf()
                    ? pictureObject->getComponent<engine::RawImage>()
                    : nullptr;
    if (raw && raw->texture && raw->texture->width > 0 && raw->texture->height > 0) {
      const float aspect = static_cast<float>(raw->texture->width) / raw->texture->height;
      size.x = std::min(size.x, size.y * aspect);
      size.y = size.x / aspect;
    }
    rect->setSizeDelta(size);
  }
}

// A short row takes the middle places; when they cannot lie in the middle (an odd number of places
// left over), the row moves by half a place.
void LessonHanderl::centreRow(int firstPlaceID, int count) {
  engine::SceneObject* first = connectPlace(firstPlaceID);
  if (!first || count <= 0 || !first->parent()) return;
  auto* row = first->parent()->getComponent<engine::LayoutRect>();
  if (!row) return;
  float sum = 0;
  for (int id = firstPlaceID; id < firstPlaceID + count; ++id)
    if (auto* rect = connectPlace(id)->getComponent<engine::LayoutRect>())
      sum += rect->localPosition().x;
  row->setAnchoredPosition({-sum / count, row->anchoredPosition().y});
}

void LessonHanderl::ClickOnConnectBoutton(int OrginalClickID) {
  Trace(cat("You Click on Connect button No.: ", OrginalClickID));
  engine::SceneObject* place = connectPlace(OrginalClickID);
  if (!place || connectParts_[OrginalClickID - 1] < 0) return;
  const int part = connectParts_[OrginalClickID - 1];

  // The step may have been set to another one since the rows were made.
  const std::vector<std::string> answers = GetCurrentAnswersArray();
  if (part >= static_cast<int>(answers.size())) return;
  const std::string item = removeExtraSpaces(answers[part]);
  if (item == Xml_is_SoundKeyword && Sound_Player)
    Sound_Player->PlaySounds({catalog::choiceSound(contentFolder(SoundFolderName), fileIndex() + 1,
                                                   subTextIndex() + 1, part + 1)});

  if (connectJoined_[OrginalClickID - 1]) return;  // already in a right pair
  if (connectSelected_ == OrginalClickID) {        // a second tap lets go of it
    HideOrShowOutLine(place, true);
    connectSelected_ = 0;
    return;
  }
  const bool firstRow = OrginalClickID <= maxConnectNumber;
  if (connectSelected_ == 0 || (connectSelected_ <= maxConnectNumber) == firstRow) {
    // Nothing chosen yet, or another item of the same row: this one is the choice now.
    HideOrShowOutLine(connectPlace(connectSelected_), true);
    HideOrShowOutLine(place, false);
    connectSelected_ = OrginalClickID;
    return;
  }

  const int top = firstRow ? OrginalClickID : connectSelected_;
  const int bottom = firstRow ? connectSelected_ : OrginalClickID;
  const int m = static_cast<int>(GetCurrentAnswersArray().size()) / 2;
  const bool right = connectParts_[top - 1] + m == connectParts_[bottom - 1];
  Trace(right ? "Right Answer" : "Wrong Answer");
  RecordFirstAnswer(right, connectParts_[connectSelected_ - 1] % m + 1);  // the pair tried
  if (right) ++connectedPairs_;        // counted first: the last pair answers the question
  chosenAnswer_ = ConnectPanel.get();  // the marks stand beside the rows
  AnswersEffect(right);
  HideAllConnectOutLine();
  connectSelected_ = 0;
  if (!right) return;
  Connect2ObjectWithLine(top, bottom);
  connectJoined_[top - 1] = connectJoined_[bottom - 1] = true;
  if (connectedPairs_ == connectPairCount_) Trace("All pairs connected");
}

void LessonHanderl::ConnectDragged(int FromID, int ToID) {
  if (connectSelected_ != FromID) ClickOnConnectBoutton(FromID);
  if (connectSelected_ == FromID) ClickOnConnectBoutton(ToID);
}

void LessonHanderl::ConnectDragTo(int FromID, engine::Vec2 windowPosition) {
  engine::SceneObject* from = connectPlace(FromID);
  if (!ConnectDragLine || !from || connectParts_[FromID - 1] < 0 || connectJoined_[FromID - 1])
    return;
  auto* lineRect = ConnectDragLine->object().getComponent<engine::LayoutRect>();
  auto* fromRect = from->getComponent<engine::LayoutRect>();
  const engine::Canvas* canvas = engine::Canvas::of(*from);
  if (!lineRect || !fromRect || !canvas) return;
  ConnectDragLine->setPoints({lineRect->toLocal(fromRect->worldRect().center()),
                              lineRect->toLocal(canvas->windowToCanvas(windowPosition))});
}

void LessonHanderl::EndConnectDrag() {
  if (ConnectDragLine) ConnectDragLine->clearPoints();
}

void LessonHanderl::Connect2ObjectWithLine(int Object1_ID, int Object2_ID) {
  if (placeConnectLine(Object1_ID, Object2_ID))
    Trace(cat("Connected ", Object1_ID, " with ", Object2_ID));
}

bool LessonHanderl::placeConnectLine(int Object1_ID, int Object2_ID) {
  engine::SceneObject* a = connectPlace(Object1_ID);
  engine::SceneObject* b = connectPlace(Object2_ID);
  if (!a || !b || ConnectLinesArray.empty()) return false;
  // The first row's part number names the pair, and so its line.
  const int pair = connectParts_[std::min(Object1_ID, Object2_ID) - 1];
  if (pair < 0 || pair >= static_cast<int>(ConnectLinesArray.size())) return false;
  engine::LineWidget* line = ConnectLinesArray[pair];
  auto* lineRect = line->object().getComponent<engine::LayoutRect>();
  auto* rectA = a->getComponent<engine::LayoutRect>();
  auto* rectB = b->getComponent<engine::LayoutRect>();
  if (!lineRect || !rectA || !rectB) return false;
  line->setPoints({lineRect->toLocal(rectA->worldRect().center()),
                   lineRect->toLocal(rectB->worldRect().center())});
  return true;
}

// The lines of the pairs joined so far, between their places where the screen puts them now.
void LessonHanderl::drawConnectLines() {
  const int places = static_cast<int>(connectParts_.size());
  if (connectedPairs_ == 0) return;
  const int m = static_cast<int>(currentStep()->answers.size()) / 2;
  for (int top = 1; top <= maxConnectNumber && top <= places; ++top) {
    if (!connectJoined_[top - 1]) continue;
    for (int bottom = maxConnectNumber + 1; bottom <= places; ++bottom)
      if (connectJoined_[bottom - 1] && connectParts_[top - 1] + m == connectParts_[bottom - 1])
        placeConnectLine(top, bottom);
  }
}
