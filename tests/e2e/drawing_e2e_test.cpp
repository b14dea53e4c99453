// End-to-end runs of the drawing board: opened from the main screen's list view, drawn on with a
// pointer script in every mode at two window sizes, checked in the scene dump and the screenshot's
// pixels, and left by the back key.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/media/Picture.h"
#include "support/RunApp.h"
#include "support/SceneJson.h"

namespace {

using testing_support::findNamed;
using testing_support::readFile;

namespace fs = std::filesystem;
using nlohmann::json;

struct Rgb {
  int r, g, b;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};
std::ostream& operator<<(std::ostream& o, const Rgb& c) {
  return o << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// The picker's presets, as drawn.
const Rgb Red{237, 93, 84}, Orange{245, 151, 45}, Teal{46, 188, 142}, Sky{25, 178, 235},
    Blue{40, 80, 200}, Black{20, 20, 20}, Paper{255, 255, 255};

// A pointer script that draws in every mode, laid out for a 1280 x 720 window and scaled by `s`
// (the board is in window pixels; the bars scale with the window's height, as `s` does).
class Drawing {
 public:
  explicit Drawing(double s) : s_(s) {}
  std::string script() const { return out_.str(); }

  void line(const std::string& text) { out_ << text << "\n"; }
  void move(double x, double y) { out_ << "move " << px(x) << " " << px(y) << "\nframes 1\n"; }
  void press(double x, double y) {
    move(x, y);
    out_ << "press " << px(x) << " " << px(y) << "\nframes 1\n";
  }
  void release(double x, double y) {
    out_ << "release " << px(x) << " " << px(y) << "\nframes 1\n";
  }
  void mode(int id) { out_ << "call DrawShape.SetActiveDrawMod " << id << "\n"; }
  void colour(int preset) {
    out_ << "click ColorLabel\nclick Preset" << preset << "\nclick ColorLabel\n";
  }
  void drag(double x0, double y0, double x1, double y1) {
    press(x0, y0);
    out_ << "frames 6\n";
    move(x1, y1);
    release(x1, y1);
  }
  long px(double v) const { return std::lround(v * s_); }

 private:
  double s_;
  std::ostringstream out_;
};

// The picture shapes, their presets and the centre of each in the 1280 x 720 layout.
struct Stamp {
  int mode, preset;
  double x, y;
};
const std::vector<Stamp> kStamps = {{5, 7, 630, 245},  {6, 2, 790, 260},  {7, 8, 950, 245},
                                    {8, 4, 630, 405},  {9, 2, 790, 410},  {10, 0, 950, 395},
                                    {11, 7, 630, 565}, {14, 6, 790, 565}, {15, 1, 905, 565}};

std::string everyMode(double s, const fs::path& out) {
  Drawing d(s);
  d.line("click DrawBoardBTN");
  d.line("frames 2");
  d.line("dump " + (out / "opened.json").string());
  d.colour(6);
  d.press(240, 90);
  for (int k = 1; k <= 40; ++k) d.move(240 + k * 7, 90 + 35 * std::sin(k / 40.0 * 3 * M_PI));
  d.release(520, 90);
  d.colour(0), d.mode(1), d.drag(560, 60, 760, 140);
  d.colour(1), d.mode(2), d.drag(800, 50, 1000, 130);
  d.colour(3), d.mode(3), d.drag(240, 190, 330, 260);
  d.colour(5), d.mode(4), d.drag(430, 230, 500, 290);
  for (std::size_t i = 0; i < kStamps.size(); ++i) {
    double x = 560 + (i % 3) * 160.0, y = 180 + (i / 3) * 160.0;
    d.colour(kStamps[i].preset), d.mode(kStamps[i].mode), d.drag(x, y, x + 140, y + 130);
  }
  // A rectangle drawn, then tapped away in the erase mode.
  d.colour(10), d.mode(2), d.drag(240, 560, 420, 660);
  d.mode(13), d.press(330, 610), d.release(330, 610);
  // The mask leaves a window over the drawing.
  d.mode(12), d.drag(225, 25, 1055, 695);
  d.line("get DrawShape.AllShapesList");
  d.line("screenshot " + (out / "board.png").string());
  d.line("dump " + (out / "board.json").string());
  d.line("key back");
  d.line("frames 2");
  d.line("dump " + (out / "back.json").string());
  return d.script();
}

class DrawingE2E : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override { out_ = testing_support::makeTempDir("huroof-drawing-e2e-"); }
  void TearDown() override {
    // HUROOF_KEEP_SCREENSHOTS=DIR keeps the screenshots for a look.
    if (const char* keep = std::getenv("HUROOF_KEEP_SCREENSHOTS"))
      fs::copy_file(out_ / "board.png",
                    fs::path(keep) / ("drawboard-" + std::to_string(GetParam()) + ".png"),
                    fs::copy_options::overwrite_existing);
    fs::remove_all(out_);
  }
  fs::path out_;
};

TEST_P(DrawingE2E, EveryModeDrawsWhereThePointerWentAndTheBackKeyGoesHome) {
  const int height = GetParam();
  const double s = height / 720.0;
  const int width = static_cast<int>(std::lround(1280 * s));
  auto r = testing_support::runApp(
      everyMode(s, out_), {"--width", std::to_string(width), "--height", std::to_string(height)});
  ASSERT_EQ(r.status, 0) << r.err;

  EXPECT_NE(findNamed(json::parse(readFile(out_ / "opened.json")), "DrawBoard"), nullptr);
  EXPECT_NE(
      r.out.find("DrawShape.AllShapesList = [\"FreeDraw @ 0\",\"Line @ 1\",\"Rectangle @ 2\","
                 "\"Square @ 3\",\"Circle @ 4\",\"Oval @ 5\",\"Triangel @ 6\",\"Pentagon @ 7\","
                 "\"Hexagon @ 8\",\"Star @ 9\",\"Heart @ 10\",\"Diamond @ 11\",\"Arrow @ 12\","
                 "\"Crescent @ 13\",\"Mask @ 16\"]"),
      std::string::npos)
      << r.out;
  EXPECT_TRUE(r.traced("Change current draw mod: 13"));
  EXPECT_TRUE(r.traced(
      "XXXXXXXXXXXXXXXXXXX Delete from TryToDeleteShape and IsDrawing: False DrawModID= 13"));

  // The freehand stroke's segments in the dump, joined end to start, in window pixels.
  json board = json::parse(readFile(out_ / "board.json"));
  const json* stroke = findNamed(board, "FreeDraw @ 0");
  ASSERT_NE(stroke, nullptr);
  const json& segments = (*stroke)["children"];
  ASSERT_EQ(segments.size(), 41u);
  // Drawn on the first press of the visit, the newest segment comes first.
  const json& first = segments.back();
  EXPECT_EQ(first.at("color"), segments.front().at("color"));
  EXPECT_NEAR(first.at("points").at(0).at(0).get<double>(), 240 * s, 1);
  EXPECT_NEAR(first.at("points").at(0).at(1).get<double>(), 90 * s, 1);
  for (std::size_t i = 0; i + 1 < segments.size(); ++i)
    EXPECT_EQ(segments[i].at("points").at(0), segments[i + 1].at("points").at(1)) << i;
  const json* square = findNamed(board, "Square @ 3");
  ASSERT_NE(square, nullptr);
  const json rect = (*square)["rect"];
  EXPECT_NEAR(rect[0].get<double>(), 240 * s, 1);
  EXPECT_NEAR(rect[1].get<double>(), 190 * s, 1);
  EXPECT_NEAR(rect[2].get<double>(), 90 * s, 1);
  EXPECT_NEAR(rect[3].get<double>(), 90 * s, 1);

  engine::TextureRef shot = engine::loadPictureFile(out_ / "board.png");
  ASSERT_NE(shot, nullptr);
  ASSERT_EQ(shot->width, width);
  auto pixel = [&](double x, double y) {
    auto at = (static_cast<std::size_t>(std::lround(y * s)) * shot->width +
               static_cast<std::size_t>(std::lround(x * s))) *
              4;
    return Rgb{shot->pixels[at], shot->pixels[at + 1], shot->pixels[at + 2]};
  };
  EXPECT_EQ(pixel(240, 90), Blue);                  // where the stroke began
  EXPECT_EQ(pixel(660, 100), Red);                  // the line's middle
  EXPECT_EQ(pixel(900, 90), Orange);                // the rectangle
  EXPECT_EQ(pixel(285, 225), Teal);                 // the square
  EXPECT_EQ(pixel(430, 230), Sky);                  // the circle, centred on its press
  EXPECT_EQ(pixel(790, 410), (Rgb{251, 214, 22}));  // the star's middle
  EXPECT_EQ(pixel(330, 610), Paper);                // the erased rectangle
  EXPECT_EQ(pixel(1065, 360), Black);               // the mask, outside its window
  EXPECT_EQ(pixel(600, 30), Paper);                 // inside the window, nothing drawn

  EXPECT_TRUE(r.traced("Back to main............."));
  EXPECT_NE(findNamed(json::parse(readFile(out_ / "back.json")), "UnitPanel"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(WindowHeights, DrawingE2E, ::testing::Values(720, 1080));

// A child's quick drags by taps alone: a pencil stroke, then shapes chosen on the mode bar, each
// drag a press, two moves and the release within three frames, the next tap on the bar at once;
// one rectangle begins on the stroke's line.
TEST(DrawingQuickDragsE2E, EachDrawsFromItsPressToItsRelease) {
  fs::path out = testing_support::makeTempDir("huroof-drawing-quick-");
  Drawing d(1);
  auto quick = [&](double x0, double y0, double x1, double y1) {
    d.press(x0, y0);
    d.move((x0 + x1) / 2, (y0 + y1) / 2);
    d.move(x1, y1);
    d.release(x1, y1);
    d.line("frames 2");
  };
  d.line("frames 3");
  d.line("click DrawBoardBTN");
  d.line("frames 5");
  d.press(300, 300);
  d.move(340, 320);
  d.move(380, 300);
  d.move(420, 320);
  d.release(420, 320);
  d.line("frames 2");
  d.line("click ModeBTN2"), quick(400, 450, 700, 600);
  d.line("click ModeBTN1"), quick(800, 450, 1000, 600);
  d.line("click ModeBTN2"), quick(700, 100, 900, 200);
  d.line("click ModeBTN4"), quick(600, 300, 660, 340);
  d.line("click ShapesBTN"), d.line("click ModeBTN9"), quick(900, 250, 1000, 350);
  d.line("click ModeBTN2"), quick(380, 300, 440, 400);  // on the stroke's line
  d.line("get DrawShape.AllShapesList");
  d.line("screenshot " + (out / "board.png").string());
  auto r = testing_support::runApp(d.script(), {"--width", "1280", "--height", "720"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("DrawShape.AllShapesList = [\"FreeDraw @ 0\",\"Rectangle @ 1\",\"Line @ 2\","
                       "\"Rectangle @ 3\",\"Circle @ 4\",\"Star @ 5\",\"Rectangle @ 6\"]"),
            std::string::npos)
      << r.out;

  engine::TextureRef shot = engine::loadPictureFile(out / "board.png");
  fs::remove_all(out);
  ASSERT_NE(shot, nullptr);
  auto pixel = [&](int x, int y) {
    auto at = (static_cast<std::size_t>(y) * shot->width + x) * 4;
    return Rgb{shot->pixels[at], shot->pixels[at + 1], shot->pixels[at + 2]};
  };
  for (auto [x, y] :
       {std::pair{550, 525}, {900, 525}, {800, 150}, {600, 300}, {950, 300}, {420, 380}})
    EXPECT_EQ(pixel(x, y), Red) << x << ", " << y;
  EXPECT_EQ(pixel(550, 440), Paper);  // above the first rectangle
  EXPECT_EQ(pixel(1000, 420), Paper);
}

}  // namespace
