#include "scenes/AudioPlayerPanel.h"

#include "ebook/AudioPlayer.h"
#include "platform/media/AudioSource.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "scenes/SceneKit.h"
#include "scenes/ShapePlacement.h"

namespace scenes {

using namespace engine;
using namespace palette;

namespace {

constexpr float Gap = 18;
// Five places in a row; play and pause share one, since only one of them shows.
constexpr float ButtonsWidth = 5 * Touch + 4 * Gap;
// In one row: the toggle and the speaker on the left, then the slider and the buttons.
constexpr float TitleWidth = 360;
constexpr float SliderHeight = 30;
// How far the slider's touch strip and handle reach beyond its thin track, above and below.
constexpr float Reach = (Touch - SliderHeight) / 2;
// Room at the track's ends for the handle's half, which stands beyond them at either end.
constexpr float SliderSide = Touch / 2 + 8;

void asBuilt(LayoutRect&) {}

Slider& timeSlider(SceneObject& parent) {
  SceneObject& o = topBand(parent, "TimeSlider", SliderSide, Reach, SliderHeight);
  followShape(o, asBuilt, [](LayoutRect& r) {
    r.anchorMin = {0, 0.5f};
    r.anchorMax = {1, 0.5f};
    r.pivot = {0.5f, 0.5f};
    r.offsetMin = {SliderSide, -SliderHeight / 2};
    r.offsetMax = {-(ButtonsWidth + 16 + SliderSide), SliderHeight / 2};
  });
  // The track stays thin; a round handle and an invisible strip over the track, a finger (Touch)
  // across, are what a finger takes, and the strip hands its touches up to the slider.
  Slider& bar = slider(o, Color::fromBytes(255, 255, 255, 90), Sun, Card, {Touch / 2, Reach}, 18);
  touchStrip(o);
  return bar;
}

Toggle& autoPlayToggle(SceneObject& parent) {
  SceneObject& o = placed(parent, "IsAutoPlay", {0, 0.5f}, {220, Touch}, {24, 0});
  box(o, {0, 0, 0, 0});  // the whole row takes the click
  auto& toggle = o.addComponent<Toggle>();
  SceneObject& boxObject = placed(o, "Box", {0, 0.5f}, {48, 48});
  toggle.targetGraphic = &box(boxObject, Card, 10);
  SceneObject& mark = panel(boxObject, "Checkmark", 9, 9, 9, 9);
  // As the toggle's graphic, the mark is faded by the toggle to show its state.
  toggle.graphic = &box(mark, Go, 6);
  mark.getComponent<Image>()->raycastTarget = false;
  // Its picture at the right end, where the caption starts, for a child who cannot read it.
  pictureIn(placed(o, "Icon", {1, 0.5f}, {48, 48}, {-4, 0}), "icons/AutoPlay", Card);
  // The insets clear the neighbours: 60 leaves 12 after the 48 wide box, and 56 leaves 4 beside
  // the icon, which is 48 wide and set 4 in from the edge.
  label(panel(o, "Label", 60, 0, 56, 0), "Label", "تلقائي", 30, Card, true);
  return toggle;
}

}  // namespace

AudioPlayer& buildAudioPlayer(SceneObject& parent) {
  SceneObject& o = bottomBand(parent, "AudioPlayer", AudioPlayerHeight);
  followShape(o, asBuilt, [](LayoutRect& r) { r.offsetMax.y = AudioPlayerRowHeight; });
  auto& source = o.addComponent<AudioSource>();
  source.playOnAwake = false;
  auto& player = o.addComponent<AudioPlayer>();
  player.TestSound = false;

  SceneObject& title = topBand(o, "TitlePanel", 0, 0, Touch);
  followShape(title, asBuilt, [](LayoutRect& r) {
    r.anchorMin = {0, 0};
    r.anchorMax = {0, 1};
    r.pivot = {0, 0.5f};
    r.offsetMin = {0, 0};
    r.offsetMax = {TitleWidth, 0};
  });
  box(title, Shade, 24);
  player.TitlePanel = &title;
  // The player keeps the sound's name in its label, but a child cannot read it: a speaker in its
  // place says that this page is read aloud.
  SceneObject& name = panel(title, "SoundNameLable", 260, 0, 260, 0);
  player.SoundNameLable = &label(name, "SoundNameLable", "", 34, Card, true);
  name.setActive(false);
  SceneObject& speaker = placed(title, "SoundIcon", {0.5f, 0.5f}, {Touch - 16, Touch - 16});
  followShape(speaker, asBuilt, [](LayoutRect& r) {
    r.place({1, 0.5f}, {Touch - 16, Touch - 16}, {-16, 0});
  });
  pictureIn(speaker, "icons/Speaker", Card);
  player.IsAutoPlay = &autoPlayToggle(title);
  SceneObject& loading = placed(title, "LoadingSign", {1, 0.5f}, {220, 52}, {-24, 0});
  // In one row it stands over the toggle and the speaker for the moment the sound is awaited.
  followShape(loading, asBuilt, [](LayoutRect& r) { r.stretch(8, 22, 8, 22); });
  auto& sign = loading.addComponent<RawImage>();
  sign.color = Sky;
  sign.raycastTarget = false;
  label(loading, "Label", "جار التحميل", 28, Card, true);
  player.LoadingSign = &sign;

  SceneObject& controls = panel(o, "ContorllerCopntainer", 0, 0, 0, Touch + 6);
  followShape(controls, asBuilt, [](LayoutRect& r) { r.stretch(TitleWidth + 12, 0, 0, 0); });
  box(controls, Shade, 24);
  player.ContorllerCopntainer = &controls;
  player.TimeSlider = &timeSlider(controls);

  struct Control {
    const char* name;
    const char* caption;
    Color color;
    Handle<Button> AudioPlayer::*field;
    int place;
  };
  const Control row[] = {{"PrevBTN", "◀◀", Sky, &AudioPlayer::PrevBTN, 0},
                         {"PlayBTN", "▶", Go, &AudioPlayer::PlayBTN, 1},
                         {"PauseBTN", "❚❚", Sun, &AudioPlayer::PauseBTN, 1},
                         {"StopBTN", "■", Stop, &AudioPlayer::StopBTN, 2},
                         {"ReapetBTN", "↻", Grape, &AudioPlayer::ReapetBTN, 3},
                         {"NextBTN", "▶▶", Sky, &AudioPlayer::NextBTN, 4}};
  SceneObject& buttons = placed(controls, "Buttons", {0.5f, 0}, {ButtonsWidth, Touch}, {0, 8});
  followShape(buttons, asBuilt, [](LayoutRect& r) {
    r.place({1, 0.5f}, {ButtonsWidth, Touch}, {-16, 0});
  });
  for (const Control& c : row) {
    const float x = -ButtonsWidth / 2 + Touch / 2 + c.place * (Touch + Gap);
    player.*c.field =
        &button(buttons, c.name, {0.5f, 0.5f}, {Touch, Touch}, {x, 0}, c.color, {c.caption, 40});
  }
  player.PauseBTN->object().setActive(false);
  return player;
}

}  // namespace scenes
