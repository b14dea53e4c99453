/*
 * Builds the parents' corner as a tree of objects under one canvas and wires it to a ParentsCorner
 * component on that canvas. The entry function makes the background, the component and the bar,
 * then hands the component to the settings panel and the letter list. Both attach its methods to
 * their buttons and store pointers to labels and buttons in its fields, so it must exist before
 * either is built. Panel and list each record a portrait and a landscape placement, worked out
 * from the same constants so that they fit beside each other.
 */
#include "scenes/ParentsCornerScene.h"

#include <string>

#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/BoxLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "scenes/SceneKit.h"
#include "scenes/ShapePlacement.h"
#include "shell/LetterFigures.h"
#include "shell/ParentsCorner.h"

namespace scenes {

using namespace engine;
using namespace palette;

namespace {

constexpr float Side = 24;
constexpr float BarTop = 24;
constexpr float Gap = 12;
// The settings start one Gap under the bar. Their height holds three Touch rows and the two gaps
// between them, so a fourth row needs both factors raised.
constexpr float SettingsTop = BarTop + Touch + Gap;
constexpr float SettingsHeight = 3 * Touch + 2 * Gap;
constexpr float SettingsWidth = 560;  // beside the list in a landscape window
constexpr float NameHeight = 56;
constexpr float StatusHeight = 108;                                // two lines
// Comes to 476: 12 for the 6 kept free above and below the words, 56 for the name, 108 for the
// status and 300 for the missed items, whose band takes whatever the others leave.
constexpr float RowHeight = 12 + NameHeight + StatusHeight + 300;  // six lines missed
constexpr float Glyph = 80;
constexpr float RowGap = 8;

// Makes an object an item of a BoxLayout row. A fixed item passes its length alone; one that
// should fill passes 0 and a stretch, as rowLabel does.
BoxItem& inRow(SceneObject& o, float length, float stretch = 0) {
  auto& item = o.addComponent<BoxItem>();
  item.length = length;
  item.stretch = stretch;
  item.crossSize = Touch;
  return item;
}

// A child of the row, its words in `text`.
Text& rowLabel(SceneObject& row, std::string name, int size, bool bold = false) {
  SceneObject& o = row.addChild(std::move(name));
  o.addComponent<LayoutRect>();
  inRow(o, 0, 1);
  Text& t = arabicText(o, size, Ink, bold);
  t.alignment = TextAnchor::MiddleRight;
  return t;
}

// Items run from the right, so the first child added stands at the right end and the order of the
// calls in settings decides the layout.
BoxLayout& row(SceneObject& parent, std::string name, float top) {
  SceneObject& o = topBand(parent, std::move(name), 0, top, Touch);
  auto& line = o.addComponent<BoxLayout>();
  line.direction = BoxLayout::Direction::RightToLeft;
  line.spacing = Gap;
  return line;
}

// A button standing in a settings row.
Button& rowButton(SceneObject& parent, std::string name, float width, Color color,
                  std::string words, ParentsCorner& corner, void (ParentsCorner::*action)(int),
                  int argument) {
  // The listener holds the corner by reference, so the component must outlive the button; it sits
  // on the canvas, above the button in the tree.
  Button& b =
      button(parent, std::move(name), {1, 0.5f}, {width, Touch}, {}, color, {std::move(words), 34},
             [&corner, action, argument] { (corner.*action)(argument); });
  inRow(b.object(), width);
  return b;
}

void settings(SceneObject& canvas, ParentsCorner& corner) {
  SceneObject& panelObject = canvas.addChild("CornerSettings");
  auto& rect = panelObject.addComponent<LayoutRect>();
  auto& placement = panelObject.addComponent<ShapePlacement>();
  // Portrait: across the top, under the bar. Landscape: down the left side.
  rect.anchorMin = {0, 1};
  rect.anchorMax = {1, 1};
  rect.pivot = {0.5f, 1};
  rect.offsetMin = {Side, -SettingsTop - SettingsHeight};
  rect.offsetMax = {-Side, -SettingsTop};
  placement.portrait = ShapePlacement::Placement::of(rect);
  // With both anchors now on the left edge, the panel spans 24 to 584, which is SettingsWidth. The
  // same rect is reused, so the portrait placement has to be taken before these changes.
  rect.anchorMax = {0, 1};
  rect.offsetMax = {Side + SettingsWidth, -SettingsTop};
  placement.landscape = ShapePlacement::Placement::of(rect);

  BoxLayout& quality = row(panelObject, "QualityRow", 0);
  corner.qualityLabel = &rowLabel(quality.object(), "QualityLabel", 28, true);
  const char* names[] = {"360", "480", "720"};
  // SetQuality gets the button's index, not the number on it: the 720 button passes 2. The push
  // order keeps qualityButtons[i] the button that passes i.
  for (int i = 0; i < 3; ++i)
    corner.qualityButtons.push_back(&rowButton(quality.object(),
                                               "CornerQuality" + std::to_string(i), 110, Sky,
                                               names[i], corner, &ParentsCorner::SetQuality, i));

  BoxLayout& volume = row(panelObject, "VolumeRow", Touch + Gap);
  corner.volumeLabel = &rowLabel(volume.object(), "VolumeLabel", 28, true);
  // Both volume buttons call ChangeVolume and differ in the step's sign. From the right the row
  // reads label, plus, value, minus.
  rowButton(volume.object(), "CornerVolumeUpBTN", Touch, Go, "+", corner,
            &ParentsCorner::ChangeVolume, ParentsCorner::VolumeStep);
  SceneObject& value = volume.object().addChild("VolumeValue");
  value.addComponent<LayoutRect>();
  inRow(value, 120);
  corner.volumeValue = &arabicText(value, 32, Ink, true);
  rowButton(volume.object(), "CornerVolumeDownBTN", Touch, Sky, "-", corner,
            &ParentsCorner::ChangeVolume, -ParentsCorner::VolumeStep);

  BoxLayout& actions = row(panelObject, "ActionsRow", 2 * (Touch + Gap));
  // The width of 100 is not the row length: inRow gives this button and the next a length of 0 and
  // equal stretch, so they share the row evenly.
  Button& ads = button(actions.object(), "CornerAdsOffBTN", {1, 0.5f}, {100, Touch}, {}, Sun,
                       {"", 28}, [&corner] { corner.SwitchAdsOff(); });
  inRow(ads.object(), 0, 1);
  corner.adsButton = &ads;
  corner.adsLabel = ads.object().getComponentInChildren<Text>();
  // Every letter's answers and stars go: held, as the main screen's reset is.
  Button& all = parentsGate(
      button(actions.object(), "CornerResetAllBTN", {1, 0.5f}, {100, Touch}, {}, Stop, {"", 28}),
      [&corner] { corner.ResetAll(); });
  inRow(all.object(), 0, 1);
  corner.resetAllLabel = all.object().getComponentInChildren<Text>();
}

void letterList(SceneObject& canvas, ParentsCorner& corner) {
  SceneObject& view = canvas.addChild("CornerList");
  auto& rect = view.addComponent<LayoutRect>();
  auto& placement = view.addComponent<ShapePlacement>();
  // In portrait the top margin clears both bar and settings. In landscape the settings stand at
  // the left, so the left margin becomes 596 and the top one needs to clear only the bar.
  rect.stretch(Side, Side, Side, SettingsTop + SettingsHeight + Gap);
  placement.portrait = ShapePlacement::Placement::of(rect);
  rect.stretch(Side + SettingsWidth + Gap, Side, Side, SettingsTop);
  placement.landscape = ShapePlacement::Placement::of(rect);
  box(view, {0, 0, 0, 0});  // the whole list takes the drag
  auto& scroll = view.addComponent<ScrollView>();
  scroll.horizontal = false;
  SceneObject& viewport = panel(view, "Viewport");
  viewport.addComponent<RectMask>();
  scroll.viewport = viewport.getComponent<LayoutRect>();

  const auto figures = letterFigures();
  // A row takes 484 with its gap, so the second starts at 484 and two rows make 968. The row
  // offsets below use the same sum and must change with it.
  const float height = figures.size() * (RowHeight + RowGap);
  SceneObject& content = topBand(viewport, "Rows", 0, 0, height);
  scroll.content = content.getComponent<LayoutRect>();
  int n = 0;
  for (const LetterFigures& f : figures) {
    const std::string number = std::to_string(++n);
    SceneObject& line =
        topBand(content, "LetterRow" + number, 0, (n - 1) * (RowHeight + RowGap), RowHeight);
    box(line, Card, 24).raycastTarget = false;
    // The letter and its reset at the row's top, beside its name, as the row grew for its words.
    SceneObject& glyph = placed(line, "Glyph", {1, 1}, {Glyph, Glyph}, {-Gap, -Gap});
    box(glyph, Paper, 20).raycastTarget = false;
    label(glyph, "Letter", f.letter, 52, Ink, true);
    // The letter is copied into the listener, because figures is local to this function and gone
    // by the time of a press.
    iconButton(line, "ResetLetterBTN" + number, {0, 1}, {Touch, Touch}, {Gap, -Gap}, Grape,
               "icons/ResetStars", Card, 14,
               [&corner, letter = f.letter] { corner.ResetLetter(letter); });
    SceneObject& words = panel(line, "Words", 2 * Gap + Touch, 6, 2 * Gap + Glyph, 6);
    ParentsCorner::Row shown{f.letter};
    auto band = [&](SceneObject& o, int size, bool bold) {
      Text& t = arabicText(o, size, Ink, bold);
      t.alignment = TextAnchor::MiddleRight;
      return &t;
    };
    // Large enough for a parent to read at arm's length: the stars and the day take up to two
    // lines beside the letter, the missed items up to six under it, across the row.
    shown.name = band(topBand(words, "Name", 0, 0, NameHeight), 44, true);
    shown.status = band(topBand(words, "Status", 0, NameHeight, StatusHeight), 40, false);
    // The negative margins undo the inset of the words panel down to one Gap at each side, so this
    // band runs under both the reset button and the glyph.
    shown.missed =
        band(panel(words, "Missed", -(Gap + Touch), 0, -(Gap + Glyph), NameHeight + StatusHeight),
             40, false);
    corner.rows.push_back(shown);
  }
}

}  // namespace

void buildParentsCornerScene(Scene& scene) {
  SceneObject& canvas = addCanvas(scene);
  box(panel(canvas, "BackGrounds"), Paper);
  auto& corner = canvas.addComponent<ParentsCorner>();

  SceneObject& bar = topBand(canvas, "CornerBar", Side, BarTop, Touch);
  box(bar, Card, 32);
  auto& barRow = bar.addComponent<BoxLayout>();
  barRow.direction = BoxLayout::Direction::RightToLeft;
  barRow.spacing = Gap;
  // Back to the main screen, where the main screen's own back button stands.
  Button& back =
      iconButton(bar, "CornerBackBTN", {1, 0.5f}, {Touch, Touch}, {}, Stop, "icons/Previous",
                 captionInk(Stop), 18, [&corner] { corner.BackToMain(); });
  inRow(back.object(), Touch);
  corner.title = &rowLabel(bar, "CornerTitle", 40, true);
  corner.title->alignment = TextAnchor::MiddleCenter;
  Button& language = button(bar, "CornerLanguageBTN", {1, 0.5f}, {180, Touch}, {}, Grape, {"", 30},
                            [&corner] { corner.SwitchLanguage(); });
  inRow(language.object(), 180);
  corner.languageLabel = language.object().getComponentInChildren<Text>();

  settings(canvas, corner);
  letterList(canvas, corner);
}

}  // namespace scenes
