#pragma once
// The real drawing board scene on the headless engine at 1280 x 720, driven by pointer events in
// window pixels (origin top left), as a script's press, move and release give them.

#include <SDL2/SDL.h>

#include <cmath>
#include <string>
#include <vector>

#include "drawing/DrawShape.h"
#include "drawing/FreehandStroke.h"
#include "drawing/MouseOverDetector.h"
#include "drawing/PickerHandler.h"
#include "drawing/SizeHandeler.h"
#include "platform/engine/Scene.h"
#include "platform/store/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CircleWidget.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/LineWidget.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Selectable.h"
#include "scenes/DrawBoardScene.h"
#include "support/EngineFixture.h"

namespace drawing_test {

struct Rgb {
  int r, g, b;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline std::ostream& operator<<(std::ostream& o, const Rgb& c) {
  return o << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// A colour as the bytes it is drawn with.
inline Rgb bytes(engine::Color c) {
  auto b = [](float v) { return static_cast<int>(std::lround(v * 255)); };
  return {b(c.r), b(c.g), b(c.b)};
}

// The board's own colour and the picker's starting colour, as drawn.
inline const Rgb Paper{255, 255, 255};
inline const Rgb Red{237, 93, 84};

class BoardFixture : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::Resources::setRoot(HUROOF_SOURCE_DIR "/assets");
    sceneFrom(scenes::buildDrawBoardScene, "DrawBoard");
    board = engine::SceneManager::current()->findComponent<DrawShape>();
    ASSERT_NE(board, nullptr);
    frames(1);
  }

  // The pointer goes to the point, then presses there, as a mouse does.
  void press(float x, float y) {
    move(x, y);
    engine::Input::pressPointer({x, y});
    frames(1);
  }
  void move(float x, float y) {
    engine::Input::movePointer({x, y});
    frames(1);
  }
  void release(float x, float y) {
    engine::Input::releasePointer({x, y});
    frames(1);
  }
  // Presses in a timed mode, waits for the shape to start (six frames at 60 a second), drags and
  // lets go.
  void drag(float x0, float y0, float x1, float y1) {
    press(x0, y0);
    frames(6);
    move(x1, y1);
    release(x1, y1);
  }
  void mode(int id) { board->SetActiveDrawMod(id); }
  // A click through the real hit test, as a finger's tap.
  void tap(float x, float y) {
    press(x, y);
    release(x, y);
  }
  // Taps the middle of a control, as a finger does.
  void tapOn(const std::string& name) {
    engine::SceneObject* o = find(name);
    ASSERT_NE(o, nullptr) << name;
    engine::Rect r = o->getComponent<engine::LayoutRect>()->worldRect();
    tap(r.center().x, 720 - r.center().y);
  }
  // Chooses a mode on the bar by taps: a picture shape from the pop-out of shapes.
  void pick(int id) {
    if (id >= 5 && id != 12 && id != 13) tapOn("ShapesBTN");
    tapOn("ModeBTN" + std::to_string(id));
  }
  void setScrollbar(const char* group, float value) {
    find(group)->find("Scrollbar")->getComponent<engine::Scrollbar>()->setValue(value);
  }

  engine::SceneObject* find(const std::string& name) {
    return engine::SceneManager::current()->find(name);
  }
  std::vector<std::string> shapeNames() {
    std::vector<std::string> names;
    for (const auto& shape : board->AllShapesList)
      if (shape) names.push_back(shape->name());
    return names;
  }
  // A shape's rectangle in window pixels: left, top, width, height.
  std::vector<float> windowRect(engine::SceneObject& o) {
    auto* canvas = engine::Canvas::of(o);
    engine::Rect r = canvas->rectToWindow(o.getComponent<engine::LayoutRect>()->worldRect());
    return {r.x, r.y, r.width, r.height};
  }

  // Draws the frame; pixel() then reads it.
  void draw() {
    surface_ = backend_->draw(*engine::SceneManager::current());
    ASSERT_NE(surface_, nullptr);
  }
  Rgb pixel(int x, int y) const {
    SDL_Surface* s = surface_;
    if (!s) return {};
    Uint32 value = static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
    Uint8 r, g, b;
    SDL_GetRGB(value, s->format, &r, &g, &b);
    return {r, g, b};
  }

  DrawShape* board = nullptr;

 private:
  SDL_Surface* surface_ = nullptr;
};

}  // namespace drawing_test
