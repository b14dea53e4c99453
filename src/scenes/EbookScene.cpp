#include "scenes/EbookScene.h"

#include "ads/GoogleAdMobController.h"
#include "ebook/AudioPlayer.h"
#include "ebook/Ebook.h"
#include "platform/engine/Input.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/AspectRatioFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "scenes/AudioPlayerPanel.h"
#include "scenes/SceneKit.h"
#include "scenes/ShapePlacement.h"
#include "shell/HideAfter.h"
#include "shell/SceneControls.h"

namespace scenes {

using namespace engine;
using namespace palette;

namespace {

constexpr float TopBar = 112;
// The page turners beside the page are larger than the other controls: they are what a child
// uses most.
constexpr float Turner = 128;  // a main action: 64 dp

// The back key leaves the book the way the back button does.
class EbookBackKey : public CloneableComponent<EbookBackKey> {
 public:
  Handle<backtoMain> back;
  static void bind(ClassBinder<EbookBackKey>& b) { b.field("back", &EbookBackKey::back); }
  void update() override {
    if (Input::backKeyThisFrame() && back) back->load_Main_Scene();
  }
};

Scrollbar& hiddenScrollbar(SceneObject& view, const char* name, Scrollbar::Direction direction) {
  // The viewer reads the scroll view's bars; the reader does not need to see them.
  SceneObject& o = panel(view, name);
  auto& bar = o.addComponent<Scrollbar>();
  bar.direction = direction;
  bar.handleRect = panel(o, "Handle").getComponent<LayoutRect>();
  bar.setInteractable(false);
  o.setActive(false);
  return bar;
}

Image& pageImage(SceneObject& container, const char* name) {
  SceneObject& o = panel(container, name);
  auto& image = box(o, Card, 0);
  image.preserveAspect = true;
  image.raycastTarget = false;
  return image;
}

void topBar(SceneObject& canvas, Ebook& book, backtoMain& back) {
  SceneObject& bar = topBand(canvas, "TopBar", 0, 0, TopBar);
  box(bar, Card);
  // Right to left: the way back is on the right, as on the main screen.
  // Arrows are pictures: a text arrow would be mirrored by the bidi of an Arabic screen.
  iconButton(bar, "BackToMainBTN", {1, 0.5f}, {Touch, Touch}, {-24, 0}, Stop, "icons/Previous",
             captionInk(Stop), 18, [&back] { back.load_Main_Scene(); });
  // Beside the way back, so that a narrow portrait window keeps room for the go-to field: the bar
  // holds its four controls from 620 units on, the canvas of a 1080 x 2400 phone.
  SceneObject& counter = placed(bar, "CounterText", {1, 0.5f}, {200, Touch}, {-132, 0});
  box(counter, Paper, 30).raycastTarget = false;
  book.CounterText = &arabicText(panel(counter, "Text"), 48, Ink, true);

  // The go-to field: a number typed here opens that page two seconds later, or at once with the
  // button beside it.
  SceneObject& field = placed(bar, "GotoInputField", {0, 0.5f}, {120, Touch}, {24, 0});
  box(field, Paper, 24);
  auto& input = field.addComponent<InputField>();
  // The longest whole number the field reads, with its sign: longer typing cannot be a page.
  input.characterLimit = 11;
  input.textComponent = &text(panel(field, "Text", 16, 6, 16, 6), 44, Ink, true);
  Text& placeholder =
      text(panel(field, "Placeholder", 16, 6, 16, 6), 34, Color::fromBytes(150, 150, 160));
  placeholder.setText("#");
  input.placeholder = &placeholder;
  book.GotoInputField = &input;
  book.GotoTextField = input.textComponent;
  book.GotoButton = &button(bar, "GotoBTN", {0, 0.5f}, {Touch + 30, Touch}, {156, 0}, Go,
                            {"اذهب", 26, {}, "icons/Next"}, [&book] { book.ValueChangeCheck(); });
}

void pages(SceneObject& area, Ebook& book) {
  SceneObject& view = panel(area, "PageScrollView");
  followShape(
      view, [](LayoutRect& r) { r.stretch(12, Turner + 24, 12, 0); },
      [](LayoutRect& r) { r.stretch(Turner + 40, 0, Turner + 40, 0); });
  auto& scroll = view.addComponent<ScrollView>();
  box(view, {0, 0, 0, 0});  // the whole page takes the drag
  SceneObject& viewport = panel(view, "Viewport");
  viewport.addComponent<RectMask>();
  scroll.viewport = viewport.getComponent<LayoutRect>();
  SceneObject& content = panel(viewport, "PageContent");
  scroll.content = content.getComponent<LayoutRect>();
  scroll.vertical = false;
  scroll.inertia = false;
  scroll.horizontalScrollbar =
      &hiddenScrollbar(view, "HorizontalScrollbar", Scrollbar::Direction::LeftToRight);
  scroll.verticalScrollbar =
      &hiddenScrollbar(view, "VerticalScrollbar", Scrollbar::Direction::BottomToTop);
  auto& drag = view.addComponent<OnStopDragHorizontal>();
  drag._Ebook = &book;
  drag.Hscrollbar = scroll.horizontalScrollbar;
  drag.Vscrollbar = scroll.verticalScrollbar;

  SceneObject& portrait = panel(content, "Contaner_Portrate_CurrentPageImage", 0, 12, 0, 12);
  book.Contaner_Portrate_CurrentPageImage = &portrait;
  Image& portraitImage = pageImage(portrait, "Portrate_CurrentPageImage");
  // On the desktop the page keeps its shape inside the container, whatever the window's shape.
  auto& fitter = portraitImage.object().addComponent<AspectRatioFitter>();
  fitter.aspectMode = AspectRatioFitter::AspectMode::FitInParent;
  fitter.aspectRatio = 4.f / 3.f;
  book.Portrate_CurrentPageImage = &portraitImage;
  book._AspectRatioFitter = &fitter;

  SceneObject& landscape = panel(content, "Contaner_LandSceap_CurrentPageImage", 0, 12, 0, 12);
  book.Contaner_LandSceap_CurrentPageImage = &landscape;
  book.LandSceap_CurrentPageImage = &pageImage(landscape, "LandSceap_CurrentPageImage");

  // Right to left: the next page is on the left.
  const Vec2 tall{Turner, Turner * 1.5f}, wide{Turner * 1.5f, Turner};
  Button& next = iconButton(area, "NextPageBTN", {0, 0.5f}, tall, {24, 0}, Go, "icons/Next",
                            captionInk(Go), 28, [&book] { book.NextPage(); });
  followShape(
      next.object(),
      [&](LayoutRect& r) {
        r.place({0, 0}, wide, {24, 8});
      },
      [&](LayoutRect& r) {
        r.place({0, 0.5f}, tall, {24, 0});
      });
  Button& prev = iconButton(area, "PrevPageBTN", {1, 0.5f}, tall, {-24, 0}, Sky, "icons/Previous",
                            captionInk(Sky), 28, [&book] { book.PrevPage(); });
  followShape(
      prev.object(),
      [&](LayoutRect& r) {
        r.place({1, 0}, wide, {-24, 8});
      },
      [&](LayoutRect& r) {
        r.place({1, 0.5f}, tall, {-24, 0});
      });

  book.NextPageButton = &next;
  book.PrevPageButton = &prev;

  // Stars at the corners of the page area: the cover stands alone, the pages inside wear them.
  const Vec2 corners[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  int n = 0;
  for (Vec2 corner : corners) {
    SceneObject& star = placed(view, "Frame" + std::to_string(++n), corner, {56, 56},
                               {corner.x ? -4.f : 4.f, corner.y ? -4.f : 4.f});
    Image& image = box(star, {0, 0, 0, 0});
    image.raycastTarget = false;
    label(star, "Star", "★", 48, Sun);
    book.frames.push_back(&image);
  }
}

}  // namespace

void buildEbookScene(Scene& scene) {
  SceneObject& canvas = addCanvas(scene);
  box(canvas, Paper).raycastTarget = false;
  auto& back = canvas.addComponent<backtoMain>();
  canvas.addComponent<EbookBackKey>().back = &back;
  auto& ads = canvas.addComponent<GoogleAdMobController>();

  // The player starts before the viewer, whose first page hands it a sound.
  SceneObject& playerArea = panel(canvas, "PlayerArea", 24, 8, 24, 0);
  AudioPlayer& player = buildAudioPlayer(playerArea);

  SceneObject& viewer = canvas.addChild("EbookViewer");
  auto& book = viewer.addComponent<Ebook>();
  book._AudioPlayer = &player;
  book.googleAdMobController = &ads;

  SceneObject& area = panel(canvas, "PageArea", 0, AudioPlayerHeight + 16, 0, TopBar + 4);
  followShape(
      area, [](LayoutRect&) {},
      [](LayoutRect& r) { r.stretch(0, AudioPlayerRowHeight + 16, 0, TopBar + 4); });
  pages(area, book);
  topBar(canvas, book, back);

  SceneObject& warning = placed(canvas, "Warnnig_Ads_MSG", {0.5f, 0.5f}, {420, 120});
  box(warning, Sun, 30);
  label(warning, "Message", "إعلان", 48, Ink, true);
  warning.addComponent<HideAfter>();
  warning.setActive(false);
  book.Warnnig_Ads_MSG = &warning;
}

void registerEbookSceneClasses() { ENGINE_BIND_COMPONENT(EbookBackKey); }

}  // namespace scenes
