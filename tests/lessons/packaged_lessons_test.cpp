// Every packaged lesson data file of both units goes through the loader: the pictures and sounds
// its steps name exist, each question can be answered right, and every letter has its tracing
// paragraph.

#include <algorithm>
#include <cmath>
#include <set>

#include "lessons/LessonFixture.h"
#include "lessons/LessonText.h"
#include "lessons/TraceStrokes.h"
#include "platform/text/Split.h"

namespace lesson_tests {
namespace {

class PackagedLessons : public LessonFixture {
 protected:
  void SetUp() override {
    LessonFixture::SetUp();
    engine::Resources::setRoot(HUROOF_SOURCE_DIR "/assets");
  }
};

// How far off a stroke's first checkpoint a finger may land, towards the stroke's end.
constexpr float Nudge = 0.05f;

bool exists(const std::string& path, engine::ResourceKind kind) {
  return engine::Resources::find(path, kind).has_value();
}

// Shows the connect step and joins each item of the first row with its partner.
void expectEveryPairJoins(LessonHanderl& h, int p, int s, const std::string& folder,
                          const std::string& step) {
  const auto parts = text::splitAt(h.AnswersTextForParagraphes_2D_List[p][s], "_SBR_");
  const int m = static_cast<int>(parts.size()) / 2;
  EXPECT_EQ(parts.size() % 2, 0u) << step;
  EXPECT_GE(m, 2) << step;
  EXPECT_LE(m, h.maxConnectNumber) << step;
  for (std::size_t c = 1; c <= parts.size(); ++c)
    if (lessons::removeExtraSpaces(parts[c - 1]) == "IS_IMAGE") {
      EXPECT_TRUE(
          exists(folder + "/P_" + step + "_" + std::to_string(c), engine::ResourceKind::Picture))
          << step << " item " << c;
    }
  h.CurrentParagraphID = p;  // the lessons are shown in file order
  h.CurrentSubTextOfParagraphID = s;
  h.setUpScreenForCurrentParagraph();
  // The order text: where each row shows its parts; part k of row 1 pairs with part k of row 2.
  const auto order = text::splitAt(h.RandomIdsForConnectPartes_2D_List[p][s], "_SBR_");
  const int shift = h.ShiftIfConnectLesThanMax(h.maxConnectNumber, m);
  for (int j = 0; j < m; ++j) {
    const int partner =
        static_cast<int>(std::find(order.begin() + m, order.end(), order[j]) - order.begin()) - m;
    h.ClickOnConnectBoutton(1 + shift + j);
    h.ClickOnConnectBoutton(h.maxConnectNumber + 1 + shift + partner);
  }
  EXPECT_EQ(h.ConnectedPairsCount(), m) << step;
}

// Shows the tracing step over its letter's picture; a trace along its own checkpoints is judged
// done with three stars.
void expectTheLetterTraces(LessonHanderl& h, int p, int s, const std::string& folder,
                           const std::string& step) {
  EXPECT_TRUE(exists(folder + "/P_" + step, engine::ResourceKind::Picture)) << step;
  h.CurrentParagraphID = p;
  h.CurrentSubTextOfParagraphID = s;
  h.setUpScreenForCurrentParagraph();
  const auto strokes = lessons::parseTraceStrokes(h.GetCurrentStrokesText());
  ASSERT_TRUE(strokes) << step;
  EXPECT_EQ(lessons::judgeTrace(*strokes, *strokes).stars, 3) << step;
  // A finger lands a little off the first checkpoint: on the way in, the stroke is begun right; on
  // the way back from its end, it is begun backwards. Both hold only if a stroke ends well away
  // from where it begins (a loop closed on its start could not be told apart).
  for (std::size_t k = 0; k < strokes->size(); ++k) {
    const lessons::TracePath& stroke = (*strokes)[k];
    if (stroke.size() < 2) continue;
    const engine::Vec2 way = stroke.back() - stroke.front();
    const engine::Vec2 nudge = way * (Nudge / std::hypot(way.x, way.y));
    std::vector<lessons::TracePath> pen = *strokes;
    pen[k].insert(pen[k].begin(), stroke.front() + nudge);
    EXPECT_TRUE(lessons::judgeTrace(*strokes, pen).done()) << step << " stroke " << k + 1;
    pen.resize(k);
    pen.emplace_back(1, stroke.back() - nudge);
    pen.back().insert(pen.back().end(), stroke.rbegin(), stroke.rend());
    const lessons::TraceVerdict backwards = lessons::judgeTrace(*strokes, pen);
    EXPECT_EQ(backwards.fault, lessons::TraceFault::WrongDirection) << step << " stroke " << k + 1;
    EXPECT_EQ(backwards.stroke, static_cast<int>(k)) << step << " stroke " << k + 1;
  }
}

TEST_F(PackagedLessons, EveryLessonLoadsWithItsPicturesSoundsAndAnswers) {
  int checked = 0, traced = 0;
  for (int i = 0; i < 28; ++i) {
    const int unit = i / 14 + 1, l = i % 14 + 1;
    const std::string folder =
        "AppData/xml0/units/unit" + std::to_string(unit) + "/lesson" + std::to_string(l);
    if (!exists(folder + "/data", engine::ResourceKind::Text)) continue;
    SCOPED_TRACE(folder);
    ++checked;
    iStaticVars::CurrentUnitID = unit - 1;
    iStaticVars::CurrentLessonID = l - 1;
    LessonHanderl& h = openScreen();
    ASSERT_NO_THROW(h.StrartLesson("U", "L"));
    EXPECT_TRUE(exists(folder + "/T", engine::ResourceKind::AudioClip));
    for (int p = 0; p < h.CountOfParagraphes; ++p) {
      const std::string kind = h.AllParagraphesType_Array[p];
      const std::string P = std::to_string(p + 1);
      EXPECT_TRUE(exists(folder + "/S_" + P, engine::ResourceKind::AudioClip)) << P;
      for (int s = 0; s < h.NumberOfTextPartesForEachParagraph_Array[p]; ++s) {
        const std::string step = P + "_" + std::to_string(s + 1);
        EXPECT_TRUE(exists(folder + "/S_" + step, engine::ResourceKind::AudioClip)) << step;
        const auto parts = text::splitAt(h.AnswersTextForParagraphes_2D_List[p][s], "_SBR_");
        if (kind == "TF") {
          EXPECT_TRUE(parts[0] == "YES" || parts[0] == "NO") << step;
        } else if (kind == "MCQ") {
          EXPECT_GE(parts.size(), 2u) << step;
          EXPECT_LE(static_cast<int>(parts.size()), h.maxButtonNumber) << step;
          if (lessons::removeExtraSpaces(parts[0]) == "IS_IMAGE") {
            for (std::size_t c = 1; c <= parts.size(); ++c)
              EXPECT_TRUE(exists(folder + "/P_" + step + "_" + std::to_string(c),
                                 engine::ResourceKind::Picture))
                  << step << " choice " << c;
          } else {
            // Each text choice can be said aloud when tapped.
            for (std::size_t c = 1; c <= parts.size(); ++c)
              EXPECT_TRUE(exists(folder + "/S_" + step + "_" + std::to_string(c),
                                 engine::ResourceKind::AudioClip))
                  << step << " spoken choice " << c;
            // The right choice (the first part) must be told apart from the others.
            const std::set<std::string> distinct(parts.begin(), parts.end());
            EXPECT_EQ(distinct.size(), parts.size()) << step;
            EXPECT_FALSE(parts[0].empty()) << step;
          }
        } else if (kind == "COM") {
          EXPECT_FALSE(lessons::removeExtraSpaces(parts[0]).empty()) << step;
        } else if (kind == "MCH") {
          expectEveryPairJoins(h, p, s, folder, step);
        } else if (kind == "TRC") {
          expectTheLetterTraces(h, p, s, folder, step);
          traced += s == 0;
        }
      }
    }
    h.UnloadLesson();
  }
  EXPECT_EQ(checked, 28);
  EXPECT_EQ(traced, 28) << "every letter of both units is traced";
}

}  // namespace
}  // namespace lesson_tests
