// Headless drawing: colours and alphas as set, hidden objects not drawn, masks clipping, filled
// images, pictures uploaded again when their version changes, text rasterized only on change, a
// widget the renderer does not know drawn by the primitives it emits.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "platform/backend/Renderer.h"
#include "platform/media/Texture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CircleWidget.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/LineWidget.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RenderCache.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;

// A widget of a test's own: a bar across the middle of its rectangle, `thickness` pixels tall, and
// a disc in its left half.
class Marker : public CloneableComponent<Marker, Graphic> {
 public:
  float thickness = 10;
  void emit(DrawList& out, const DrawPlacement& at, Color c) override {
    const Rect& r = at.window;
    out.push_back(draw::Fill{{r.x, r.y + (r.height - thickness) / 2, r.width, thickness}, c});
    out.push_back(draw::Ellipse{{r.x, r.y, r.width / 2, r.height}, c});
  }
};

struct Rgb {
  int r, g, b;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

std::ostream& operator<<(std::ostream& o, const Rgb& c) {
  return o << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

class Render : public testing_support::EngineFixture {
 protected:
  // Elements are placed in window pixels (top-left origin), which equal canvas units here.
  SceneObject& element(SceneObject& parent, const char* name, int x, int y, int w, int h) {
    SceneObject& o = parent.addChild(name);
    o.addComponent<LayoutRect>().place({0, 1}, {float(w), float(h)}, {float(x), float(-y)});
    return o;
  }
  Image& solid(SceneObject& o, Color c) {
    auto& image = o.addComponent<Image>();
    image.color = c;
    return image;
  }
  SceneObject& canvas(Scene& scene) {
    SceneObject& c = scene.root().addChild("Canvas");
    c.addComponent<Canvas>();
    c.addComponent<LayoutRect>();
    return c;
  }
  Rgb pixel(int x, int y) {
    SDL_Surface* s = surface;
    Uint32 value = static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
    Uint8 r, g, b;
    SDL_GetRGB(value, s->format, &r, &g, &b);
    return {r, g, b};
  }
  void draw() {
    surface = backend_->draw(*SceneManager::current());
    ASSERT_NE(surface, nullptr);
  }
  Rgb background() {
    Color c = backend_->renderer()->clearColor;
    return {int(c.r * 255 + 0.5f), int(c.g * 255 + 0.5f), int(c.b * 255 + 0.5f)};
  }

  // A white board at (100, 100), 400 x 200 window pixels, that keeps a picture of its children.
  SceneObject& cachedBoard() {
    SceneObject* board = nullptr;
    sceneFrom([&](Scene& scene) {
      SceneObject& c = canvas(scene);
      c.getComponent<Canvas>()->scaleMode = Canvas::ScaleMode::ConstantPixelSize;
      board = &element(c, "Board", 100, 100, 400, 200);
      solid(*board, {1, 1, 1, 1});
      board->addComponent<RenderCache>();
    });
    return *board;
  }

  struct Change {
    const char* change;
    std::function<void()> apply;
  };
  // After a frame drawn, the window draws nothing until a change, and then one frame.
  void expectEachChangeDrawsOnce(const std::vector<Change>& changes) {
    Renderer& renderer = *backend_->renderer();
    Scene& scene = *SceneManager::current();
    for (const auto& c : changes) {
      SCOPED_TRACE(c.change);
      EXPECT_FALSE(renderer.drawIfChanged(scene));
      c.apply();
      EXPECT_TRUE(renderer.drawIfChanged(scene));
    }
    EXPECT_FALSE(renderer.drawIfChanged(scene));
  }

  SDL_Surface* surface = nullptr;
};

TEST_F(Render, ColoursAlphasVisibilityMasksAndFill) {
  sceneFrom([this](Scene& scene) {
    SceneObject& c = canvas(scene);
    solid(element(c, "Red", 100, 100, 100, 100), {1, 0, 0, 1});
    solid(element(c, "HalfBlue", 150, 100, 100, 100), {0, 0, 1, 0.5f});
    SceneObject& hidden = element(c, "Hidden", 400, 100, 100, 100);
    solid(hidden, {0, 1, 0, 1});
    hidden.setActive(false);
    SceneObject& mask = element(c, "Mask", 600, 100, 100, 100);
    mask.addComponent<RectMask>();
    solid(element(mask, "Wide", 0, 0, 300, 100), {1, 1, 0, 1});  // relative to the mask
    Image& bar = solid(element(c, "Bar", 100, 300, 200, 20), {1, 1, 1, 1});
    bar.type = Image::Type::Filled;
    bar.fillAmount = 0.25f;
    solid(element(c, "Faded", 400, 300, 50, 50), {1, 1, 1, 1}).crossFadeAlpha(0, 1);
  });
  frames(30);  // half of the fade
  draw();
  EXPECT_EQ(pixel(120, 150), (Rgb{255, 0, 0}));
  Rgb blend = pixel(175, 150);  // half blue over red, rounded either way
  EXPECT_NEAR(blend.r, 128, 1);
  EXPECT_EQ(blend.g, 0);
  EXPECT_NEAR(blend.b, 128, 1);
  Rgb bg = background();
  Rgb halfOverBackground{(bg.r + 255 + 1) / 2, (bg.g + 255 + 1) / 2, (bg.b + 255 + 1) / 2};
  EXPECT_NEAR(pixel(225, 150).b, (bg.b + 255) / 2, 1);  // half blue over the background
  EXPECT_EQ(pixel(450, 150), bg);                       // hidden
  EXPECT_EQ(pixel(650, 150), (Rgb{255, 255, 0}));
  EXPECT_EQ(pixel(750, 150), bg);  // the wide child's part outside its mask
  EXPECT_EQ(pixel(120, 310), (Rgb{255, 255, 255}));
  EXPECT_EQ(pixel(160, 310), bg);  // beyond a quarter of the bar
  EXPECT_NEAR(pixel(425, 325).r, halfOverBackground.r, 3);
}

// Stroke points of a data file reached the renderer as NaN, infinities and 1e30: every cast to
// pixels overflowed (undefined, reported by UBSan). Nothing of them shows, the rest draws.
TEST_F(Render, NonFiniteAndHugeGeometryDrawsNothingOfItAndTheRestAsSet) {
  const float nan = std::numeric_limits<float>::quiet_NaN(),
              inf = std::numeric_limits<float>::infinity();
  sceneFrom([&](Scene& scene) {
    SceneObject& c = canvas(scene);
    solid(element(c, "Red", 100, 100, 100, 100), {1, 0, 0, 1});
    SceneObject& mask = element(c, "Mask", 300, 100, 100, 100);
    mask.addComponent<RectMask>();
    for (float bad : {nan, inf, -inf, 1e30f}) {
      SceneObject& o = element(mask, "Bad", 0, 0, 100, 100);
      auto& line = o.addComponent<LineWidget>();
      line.thickness = 8;
      line.setPoints({{bad, 0}, {0, bad}, {bad, bad}});
      o.addComponent<CircleWidget>().thickness = bad;
      solid(element(o, "Huge", 0, 0, 100, 100), {0, 1, 0, 1});
      o.getComponent<LayoutRect>()->place({0, 1}, {bad, bad}, {bad, -bad});
    }
  });
  draw();
  EXPECT_EQ(pixel(150, 150), (Rgb{255, 0, 0}));
  EXPECT_EQ(pixel(250, 150), background());
}

TEST_F(Render, AWidgetOfItsOwnIsDrawnByThePrimitivesItEmits) {
  Marker* marker = nullptr;
  sceneFrom([&](Scene& scene) {
    SceneObject& c = canvas(scene);
    marker = &element(c, "Marker", 100, 100, 200, 100).addComponent<Marker>();
    marker->color = {0, 1, 0, 1};
  });
  draw();
  const Rgb green{0, 255, 0};
  EXPECT_EQ(pixel(280, 150), green);  // the bar, right of the disc
  EXPECT_EQ(pixel(150, 110), green);  // the disc, above the bar
  EXPECT_EQ(pixel(280, 110), background());
  EXPECT_EQ(pixel(150, 210), background());  // below the rectangle
  // What it emits is what the window's frame looks like: a change of it draws a frame.
  expectEachChangeDrawsOnce(
      {{"a thicker bar", [&] { marker->thickness = 40; }}, {"another colour", [&] {
                                                              marker->color = {1, 0, 0, 1};
                                                            }}});
  draw();
  EXPECT_EQ(pixel(280, 135), (Rgb{255, 0, 0}));
}

TEST_F(Render, PicturesAreUploadedAgainWhenTheirVersionChanges) {
  auto picture = std::make_shared<Texture>();
  picture->width = picture->height = 2;
  picture->pixels.assign(16, 0);
  auto paint = [&](std::uint8_t r, std::uint8_t g) {
    for (int i = 0; i < 4; ++i) {
      picture->pixels[i * 4] = r;
      picture->pixels[i * 4 + 1] = g;
      picture->pixels[i * 4 + 3] = 255;
    }
    picture->touch();
  };
  paint(255, 0);
  sceneFrom([&](Scene& scene) {
    element(canvas(scene), "Picture", 100, 100, 64, 64).addComponent<RawImage>().texture = picture;
  });
  draw();
  EXPECT_EQ(pixel(130, 130), (Rgb{255, 0, 0}));
  paint(0, 255);
  draw();
  EXPECT_EQ(pixel(130, 130), (Rgb{0, 255, 0}));
}

TEST_F(Render, TextIsRasterizedOnlyWhenWhatItShowsChanges) {
  Text* text = nullptr;
  sceneFrom([&](Scene& scene) {
    text = &element(canvas(scene), "Label", 100, 100, 400, 60).addComponent<Text>();
    text->setText("Huroof \xD8\xAD");
    text->color = {1, 1, 1, 1};
  });
  draw();
  const std::uint64_t first = backend_->renderer()->textRasterCount();
  EXPECT_GE(first, 1u);
  const struct {
    const char* change;
    std::function<void()> apply;
    int rasters;
  } steps[] = {
      {"nothing", [] {}, 0},
      {"colour",
       [&] {
         text->color = {1, 0, 0, 1};
       },
       0},
      {"fade", [&] { text->setFadeAlpha(0.5f); }, 0},
      {"text", [&] { text->setText("other"); }, 1},
      {"font size", [&] { text->fontSize = 40; }, 1},
      {"alignment", [&] { text->alignment = TextAnchor::UpperLeft; }, 1},
  };
  std::uint64_t before = first;
  for (const auto& step : steps) {
    step.apply();
    draw();
    std::uint64_t now = backend_->renderer()->textRasterCount();
    EXPECT_EQ(now - before, static_cast<std::uint64_t>(step.rasters)) << step.change;
    before = now;
  }
  // Red text at half alpha: somewhere in the label a pixel is clearly red.
  bool red = false;
  for (int y = 100; y < 160 && !red; ++y)
    for (int x = 100; x < 500 && !red; ++x) red = pixel(x, y).r > 100 && pixel(x, y).g < 60;
  EXPECT_TRUE(red);
}

TEST_F(Render, ACachedDrawingShowsChildrenAddedAtItsEndAndForgetsRemovedOnes) {
  SceneObject* board = &cachedBoard();
  auto add = [&](const char* name, int x, Color c) {
    solid(element(*board, name, x, 50, 40, 40), c);
  };
  add("A", 10, {1, 0, 0, 1});
  draw();
  add("B", 60, {0, 1, 0, 1});  // A goes onto the picture
  draw();
  add("C", 110, {0, 0, 1, 0.5f});
  draw();
  EXPECT_EQ(pixel(130, 170), (Rgb{255, 0, 0}));
  EXPECT_EQ(pixel(180, 170), (Rgb{0, 255, 0}));
  Rgb half = pixel(230, 170);  // half blue over the board's white, as drawn without a picture
  EXPECT_NEAR(half.r, 128, 1);
  EXPECT_EQ(half.b, 255);
  EXPECT_EQ(pixel(700, 170), background());  // the picture covers the board only
  board->find("A")->destroy();
  frames(1);
  draw();
  EXPECT_EQ(pixel(130, 170), (Rgb{255, 255, 255}));
  EXPECT_EQ(pixel(180, 170), (Rgb{0, 255, 0}));
  // A new window size makes the picture anew, at the new size.
  backend_->resizeWindow(1000, 600, false);
  draw();
  EXPECT_EQ(pixel(180, 170), (Rgb{0, 255, 0}));
  EXPECT_EQ(pixel(130, 170), (Rgb{255, 255, 255}));
  backend_->resizeWindow(1280, 720, false);
  // A child that reaches past the board is cut at its edge.
  add("D", 380, {1, 0, 0, 1});
  draw();
  EXPECT_EQ(pixel(490, 170), (Rgb{255, 0, 0}));
  EXPECT_EQ(pixel(510, 170), background());
}

}  // namespace

// The window draws a frame only when it would differ from the last one drawn: each change of
// what is seen draws once, and a frame with no change draws nothing.
TEST_F(Render, AFrameIsDrawnOnlyWhenWhatItShowsChanges) {
  auto picture = std::make_shared<Texture>();
  picture->width = picture->height = 2;
  picture->pixels.assign(16, 255);
  Text* text = nullptr;
  Image* box = nullptr;
  RawImage* video = nullptr;
  SceneObject* moving = nullptr;
  sceneFrom([&](Scene& scene) {
    SceneObject& c = canvas(scene);
    text = &element(c, "Label", 100, 100, 400, 60).addComponent<Text>();
    text->setText("Huroof");
    moving = &element(c, "Box", 100, 300, 50, 50);
    box = &solid(*moving, {1, 0, 0, 1});
    video = &element(c, "Video", 300, 300, 64, 64).addComponent<RawImage>();
    video->texture = picture;
  });
  draw();  // makes the renderer, and draws the first frame
  expectEachChangeDrawsOnce({
      {"text", [&] { text->setText("other"); }},
      {"colour",
       [&] {
         box->color = {0, 1, 0, 1};
       }},
      {"fade", [&] { box->setFadeAlpha(0.5f); }},
      {"place",
       [&] {
         moving->getComponent<LayoutRect>()->setAnchoredPosition({120, -300});
       }},
      {"a video's new frame", [&] { picture->touch(); }},
      {"a new picture", [&] { video->texture = std::make_shared<Texture>(*picture); }},
      {"hidden", [&] { moving->setActive(false); }},
  });
}

// A cached drawing stands in the frame's look by which children its picture holds: adding a
// child, taking one away or hiding one draws a frame, a frame that changes nothing does not.
TEST_F(Render, ACachedDrawingIsDrawnAgainWhenItsChildrenChange) {
  SceneObject* board = &cachedBoard();
  auto add = [&](const char* name, int x) {
    solid(element(*board, name, x, 50, 40, 40), {1, 0, 0, 1});
  };
  add("A", 10);
  add("B", 60);
  draw();
  expectEachChangeDrawsOnce({
      {"a child added", [&] { add("C", 110); }},
      {"the last child moved",
       [&] {
         board->find("C")->getComponent<LayoutRect>()->setAnchoredPosition({200, -50});
       }},
      {"an older child hidden", [&] { board->find("A")->setActive(false); }},
      {"an older child shown again", [&] { board->find("A")->setActive(true); }},
      {"an older child taken away", [&] { board->find("B")->destroy(); }},
  });
}

// A round badge (its corners half its side) 66 pixels wide and 67 tall, as a lesson button's
// number badge is at 2400 x 1080, came out with rows left unpainted across its middle: the button
// under it showed through as a line. However a rounded box's sides round, it is painted whole.
TEST_F(Render, ARoundedBoxIsPaintedWholeWhateverItsSideAndCorners) {
  struct Case {
    int w, h;
    float radius;
  } cases[] = {{66, 67, 33}, {67, 66, 33}, {60, 63, 30}, {44, 44, 22}, {90, 60, 30}, {66, 67, 80}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << " x " << c.h << ", corners " << c.radius);
    sceneFrom([&](Scene& scene) {
      SceneObject& root = canvas(scene);
      solid(element(root, "Under", 50, 50, 200, 200), {1, 0, 0, 1});
      solid(element(root, "Badge", 100, 100, c.w, c.h), {1, 1, 1, 1}).cornerRadius = c.radius;
    });
    draw();
    int unpainted = 0;
    for (int y = 100; y < 100 + c.h; ++y)
      unpainted += pixel(100 + c.w / 2, y) != Rgb{255, 255, 255};
    for (int x = 100; x < 100 + c.w; ++x)
      unpainted += pixel(x, 100 + c.h / 2) != Rgb{255, 255, 255};
    EXPECT_EQ(unpainted, 0);
  }
}
