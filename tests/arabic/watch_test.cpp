// What FixMyArabic notices from frame to frame: a new text, a turn of the screen, a new box size;
// and that every layout starts from the raw text.

#include <gtest/gtest.h>

#include <algorithm>

#include "ArabicLayoutFixture.h"

namespace {

using arabic::FixMyArabic;
using namespace arabic_testing;

int traceCount(const std::string& line) {
  const auto& history = engine::traceHistory();
  return static_cast<int>(std::count(history.begin(), history.end(), line));
}

// Sets a text in its own per-frame work on one chosen frame, as any other component would.
class TextWriter : public engine::CloneableComponent<TextWriter> {
 public:
  engine::Text* target = nullptr;
  std::string text;
  int onFrame = 1;
  int frame = 0;
  void update() override {
    if (++frame == onFrame) target->setText(text);
  }
};

using WatchTest = ArabicLayoutTest;

TEST_F(WatchTest, StartUpTakesTheWidgetOfItsOwnObjectAndRecordsTheBox) {
  FixMyArabic& fix = labelScene(sentence(words(2), 0, 2), 240);
  EXPECT_EQ(fix.textTarget, &label());
  EXPECT_EQ(fix.TextRectTransform, label().rect());
  EXPECT_EQ(fix.OriginalTextWidth, 240);
  EXPECT_EQ(fix.OriginalTextHeight, 100);
  EXPECT_FALSE(fix.prevOrintation);  // 1280 x 720 is landscape
  // Either watch switches the text watch on.
  FixMyArabic& quiet = labelScene("", 200, [](FixMyArabic& f) {
    f.autoFix = false;
    f.CheckForOrintationChage = false;
  });
  EXPECT_TRUE(quiet.autoFix);
}

TEST_F(WatchTest, PortraitMeansNarrowerThanTall) {
  FixMyArabic& fix = labelScene("");
  for (auto [w, h, portrait] :
       {std::tuple{720, 1280, true}, {1280, 720, false}, {800, 800, false}}) {
    engine::Canvas::setWindowSize(w, h);
    EXPECT_EQ(fix.CurrentOrintaionIsPortrate(), portrait) << w << "x" << h;
  }
}

TEST_F(WatchTest, ATextSetByAnotherComponentIsLaidOutInTheNextFrame) {
  const auto all = words(12);
  const std::string first = sentence(all, 0, 3), second = sentence(all, 3, 12);
  const std::vector<std::string> second12(all.begin() + 3, all.end());
  FixMyArabic& fix = labelScene(first, 200);
  // The writer comes after the label in the tree: its text is set after the watch has run.
  engine::SceneObject& writerObject = engine::SceneManager::current()->root().addChild("Writer");
  auto& writer = writerObject.addComponent<TextWriter>();
  writer.target = &label();
  writer.text = second;
  frames(1);
  EXPECT_EQ(label().text(), second);
  frames(1);
  EXPECT_EQ(label().text(), measuredLines(second12, {5, 9}));
  EXPECT_EQ(fix.CachedTextForOrintaion, second);
  // A turn of the screen now lays out the new text, not the first one.
  engine::Canvas::setWindowSize(720, 1280);
  frames(1);
  EXPECT_EQ(fix.CachedTextForOrintaion, second);
  EXPECT_EQ(fix.StratedValue, label().text());
  EXPECT_EQ(label().text(), measuredLines(second12, {5, 9}));
}

TEST_F(WatchTest, TurningTheScreenLaysTheRawTextOutForTheNewWidthOnce) {
  // The box spans the canvas less 20 units each side: 1240 wide in landscape, 680 in portrait.
  const auto all = words(100);
  const std::string raw = sentence(all, 0, 100);
  engine::Scene& scene = sceneFrom([&](engine::Scene& s) {
    engine::SceneObject& canvas = s.root().addChild("Canvas");
    canvas.addComponent<engine::Canvas>();
    canvas.addComponent<engine::LayoutRect>();
    engine::SceneObject& box = canvas.addChild("Label");
    box.addComponent<engine::LayoutRect>().stretch(20, 20, 20, 20);
    box.addComponent<engine::Text>().setText(raw);
    box.addComponent<FixMyArabic>();
  });
  FixMyArabic& fix = *scene.findComponent<FixMyArabic>();
  // Words of 3 letters take 4 places: 31 words fit in 124 places, 17 in 68.
  auto linesOf = [&](std::size_t perLine) {
    std::string out;
    for (std::size_t first = 0; first < all.size(); first += perLine) {
      std::size_t last = std::min(first + perLine, all.size());
      out += (first ? "\n" : "") + shaped(sentence(all, first, last));
    }
    return out;
  };
  ASSERT_EQ(label().text(), linesOf(31));
  const std::string turned = "Arabic Text Layout has changed";

  engine::Canvas::setWindowSize(720, 1280);
  frames(3);
  EXPECT_EQ(traceCount(turned), 1);
  EXPECT_TRUE(fix.prevOrintation);
  EXPECT_EQ(label().text(), linesOf(17));

  engine::Canvas::setWindowSize(1280, 720);
  frames(3);
  EXPECT_EQ(traceCount(turned), 2);
  EXPECT_FALSE(fix.prevOrintation);
  EXPECT_EQ(label().text(), linesOf(31));
  EXPECT_EQ(fix.CachedTextForOrintaion, raw);
}

// A resize that keeps the orientation changes a stretched box's laid-out width but not its size
// delta; the watch missed it and the widget broke the laid-out lines again, out of order
// (issue 12).
TEST_F(WatchTest, AResizeOfTheWindowRewrapsAStretchedBoxFromTheRawText) {
  const auto all = words(100);
  engine::Scene& scene = sceneFrom([&](engine::Scene& s) {
    engine::SceneObject& canvas = s.root().addChild("Canvas");
    canvas.addComponent<engine::Canvas>().matchWidthOrHeight = 1;  // a unit is a pixel at 720 high
    canvas.addComponent<engine::LayoutRect>();
    engine::SceneObject& box = canvas.addChild("Label");
    box.addComponent<engine::LayoutRect>().stretch(20, 20, 20, 20);
    box.addComponent<engine::Text>().setText(sentence(all, 0, 100));
    box.addComponent<FixMyArabic>();
  });
  FixMyArabic& fix = *scene.findComponent<FixMyArabic>();
  auto linesOf = [&](std::size_t perLine) {
    std::vector<std::size_t> ends;
    for (std::size_t end = perLine; end < all.size(); end += perLine) ends.push_back(end);
    ends.push_back(all.size());
    return measuredLines(all, ends);
  };
  ASSERT_EQ(label().text(), linesOf(31));  // 1240 units wide

  engine::Canvas::setWindowSize(1000, 720);  // still landscape: 960 units, 24 words a line
  frames(2);
  EXPECT_EQ(label().text(), linesOf(24));
  EXPECT_EQ(fix.OriginalTextWidth, 960);
  EXPECT_EQ(traceCount("Arabic Text Layout has changed"), 0);

  engine::Canvas::setWindowSize(1280, 720);
  frames(2);
  EXPECT_EQ(label().text(), linesOf(31));
}

TEST_F(WatchTest, ANewBoxSizeLaysTheTextOutAgainAndBecomesTheReference) {
  const auto all = words(12);
  FixMyArabic& fix = labelScene(sentence(all, 0, 12), 200);
  engine::LayoutRect& box = *label().rect();

  // Only the height: the same lines, laid out again from the raw text.
  auto revision = label().revision();
  box.setSizeDelta({200, 140});
  frames(1);
  EXPECT_GT(label().revision(), revision);
  EXPECT_EQ(fix.OriginalTextHeight, 140);
  EXPECT_EQ(label().text(), measuredLines(all, {5, 10, 12}));
  revision = label().revision();
  frames(2);
  EXPECT_EQ(label().revision(), revision);  // nothing changed since

  // Narrower: three words a line.
  box.setSizeDelta({120, 140});
  frames(1);
  EXPECT_EQ(fix.OriginalTextWidth, 120);
  EXPECT_EQ(label().text(), measuredLines(all, {3, 6, 9, 12}));
}

// A new text in a box that changed size in the same frame is laid out once, for the new box: the
// text changes as often as for a new text alone (every change has the renderer draw it again).
TEST_F(WatchTest, ANewTextInANewBoxIsLaidOutOnce) {
  const auto all = words(12);
  const std::vector<std::string> second(all.begin() + 3, all.end());
  std::uint64_t changes[2] = {};
  for (bool resized : {false, true}) {
    SCOPED_TRACE(resized ? "new box" : "same box");
    FixMyArabic& fix = labelScene(sentence(all, 0, 3), 200);
    label().setText(sentence(all, 3, 12));
    if (resized) label().rect()->setSizeDelta({120, 100});
    const std::uint64_t revision = label().revision();
    frames(1);
    changes[resized] = label().revision() - revision;
    EXPECT_EQ(fix.OriginalTextWidth, resized ? 120 : 200);
    EXPECT_EQ(label().text(),
              resized ? measuredLines(second, {3, 6, 9}) : measuredLines(second, {5, 9}));
  }
  EXPECT_EQ(changes[1], changes[0]);
}

TEST_F(WatchTest, LayingOutAgainNeverStartsFromTheLaidOutText) {
  // Tatweel stays a letter of the set after shaping, so the laid-out text would pass for raw.
  const std::string raw = "بـ " + sentence(words(8), 0, 8);
  FixMyArabic& fix = labelScene(raw);
  const std::string laidOut = label().text();
  fix.FixMe();
  fix.FixMe();
  EXPECT_EQ(label().text(), laidOut);
  EXPECT_EQ(fix.CachedTextForOrintaion, raw);
}

TEST_F(WatchTest, ATextWithoutArabicLettersSurvivesATurnOfTheScreen) {
  FixMyArabic& fix = labelScene(sentence(words(3), 0, 3));
  label().setText("Huroof");
  frames(1);
  engine::Canvas::setWindowSize(720, 1280);
  label().rect()->setSizeDelta({300, 100});
  frames(1);
  EXPECT_EQ(label().text(), "Huroof");
  EXPECT_TRUE(fix.prevOrintation);
}

}  // namespace
