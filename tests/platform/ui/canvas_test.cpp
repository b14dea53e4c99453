// Canvas scaling: window pixels, canvas units and the pointer's screen position (origin bottom
// left) converted into one another at window sizes other than the reference resolution.

#include "platform/ui/Canvas.h"

#include <gtest/gtest.h>

#include "platform/engine/Input.h"

namespace {

using namespace engine;

struct ConversionCase {
  int width, height;
  float scale;  // expected, with the reference 1280 x 720 and an even width/height match
};

TEST(CanvasConversions, WindowCanvasAndScreenPositionsAgree) {
  const ConversionCase cases[] = {{1280, 720, 1},
                                  {2560, 1440, 2},
                                  {640, 360, 0.5f},
                                  {1920, 720, 1.2247449f},
                                  {1280, 1440, 1.4142135f}};
  for (const auto& c : cases) {
    Canvas::setWindowSize(c.width, c.height);
    Canvas canvas;
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    EXPECT_NEAR(canvas.scaleFactor(), c.scale, 1e-5);
    EXPECT_NEAR(canvas.size().x, c.width / c.scale, 1e-3);

    Vec2 window{c.width * 0.25f, c.height * 0.75f};  // a quarter across, a quarter up
    Vec2 inCanvas = canvas.windowToCanvas(window);
    EXPECT_NEAR(inCanvas.x, canvas.size().x * 0.25f, 1e-3);
    EXPECT_NEAR(inCanvas.y, canvas.size().y * 0.25f, 1e-3);
    Vec2 back = canvas.canvasToWindow(inCanvas);
    EXPECT_NEAR(back.x, window.x, 1e-3);
    EXPECT_NEAR(back.y, window.y, 1e-3);

    // The pointer's screen position is the window position with y counted from the bottom.
    Input::reset();
    Canvas::setWindowSize(c.width, c.height);
    Input::movePointer({window.x, window.y});
    Point screen = Input::screenPosition();
    EXPECT_FLOAT_EQ(screen.x, window.x);
    EXPECT_FLOAT_EQ(screen.y, c.height - window.y);
    Vec2 fromScreen = canvas.screenToCanvas({screen.x, screen.y});
    EXPECT_NEAR(fromScreen.x, inCanvas.x, 1e-3);
    EXPECT_NEAR(fromScreen.y, inCanvas.y, 1e-3);

    Rect r = canvas.rectToWindow({10, 20, 100, 50});
    EXPECT_NEAR(r.x, 10 * c.scale, 1e-3);
    EXPECT_NEAR(r.y, c.height - 70 * c.scale, 1e-3);  // its top edge, from the window's top
    EXPECT_NEAR(r.width, 100 * c.scale, 1e-3);
  }
  Canvas::setWindowSize(1280, 720);
  Input::reset();
}

}  // namespace
