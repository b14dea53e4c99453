// The tracing judge on recorded pointer paths over a letter of three strokes: a body like that of
// ت, drawn right to left with a dip, and its two dots, right one first.

#include <gtest/gtest.h>

#include <cmath>

#include "lessons/TraceJudge.h"

namespace {

using engine::Vec2;
using lessons::judgeTrace;
using lessons::TraceFault;
using lessons::TracePath;

const std::vector<TracePath> Letter = {
    {{0.85f, 0.45f}, {0.8f, 0.62f}, {0.6f, 0.7f}, {0.4f, 0.7f}, {0.2f, 0.62f}, {0.15f, 0.45f}},
    {{0.56f, 0.3f}},
    {{0.44f, 0.3f}},
};

// A pen run along `path`, `samples` points per segment, wobbling `wobble` across the way.
TracePath along(const TracePath& path, float wobble = 0.01f, int samples = 20) {
  TracePath pen;
  if (path.size() == 1) {  // a dot is a short tap-and-wiggle
    for (int i = 0; i < 5; ++i) pen.push_back({path[0].x + wobble * std::sin(i * 1.3f), path[0].y});
    return pen;
  }
  for (std::size_t s = 1; s < path.size(); ++s)
    for (int i = 0; i < samples; ++i) {
      const float t = static_cast<float>(i) / samples;
      const Vec2 a = path[s - 1], b = path[s];
      const float n = static_cast<float>(pen.size());
      pen.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t + wobble * std::sin(n * 0.7f)});
    }
  pen.push_back(path.back());
  return pen;
}

TracePath reversed(TracePath p) { return {p.rbegin(), p.rend()}; }

TracePath shifted(TracePath p, Vec2 by) {
  for (Vec2& v : p) v = v + by;
  return p;
}

TracePath part(const TracePath& p, std::size_t from, std::size_t to) {
  return {p.begin() + from, p.begin() + std::min(to, p.size())};
}

TEST(TraceJudge, RecordedTraces) {
  const TracePath body = along(Letter[0]);
  const TracePath dot1 = along(Letter[1]), dot2 = along(Letter[2]);
  TracePath resting = body;  // the pen rests a while in the middle of the body
  resting.insert(resting.begin() + 50, 120, resting[50]);
  TracePath veering = part(body, 0, 40);  // starts right, then wanders off the letter
  for (int i = 0; i < 60; ++i) veering.push_back({0.6f - i * 0.005f, 0.7f + i * 0.01f});

  struct Case {
    const char* name;
    std::vector<TracePath> pen;
    TraceFault fault;
    int stroke;  // the stroke the verdict points at
    int stars;
  } cases[] = {
      {"along the path", {body, dot1, dot2}, TraceFault::None, 3, 3},
      {"along, shakily", {along(Letter[0], 0.06f), dot1, dot2}, TraceFault::None, 3, 2},
      {"along, very shakily", {along(Letter[0], 0.13f), dot1, dot2}, TraceFault::None, 3, 1},
      {"the body backwards", {reversed(body)}, TraceFault::WrongDirection, 0, 0},
      {"the dots first", {dot1, body, dot2}, TraceFault::WrongStart, 0, 0},
      {"the right dot skipped", {body, dot2}, TraceFault::WrongStart, 1, 0},
      {"far off", {shifted(body, {0, 0.4f})}, TraceFault::WrongStart, 0, 0},
      {"starts right, then wanders off", {veering}, TraceFault::FarOff, 0, 0},
      {"a pause in the middle", {resting, dot1, dot2}, TraceFault::None, 3, 3},
      {"lifted in the middle and went on",
       {part(body, 0, 50), part(body, 49, 200), dot1, dot2},
       TraceFault::None,
       3,
       3},
      {"half the body", {part(body, 0, 50)}, TraceFault::Unfinished, 0, 0},
      {"the body only", {body}, TraceFault::Unfinished, 1, 0},
      {"nothing yet", {}, TraceFault::Unfinished, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const lessons::TraceVerdict v = judgeTrace(Letter, c.pen);
    EXPECT_EQ(v.fault, c.fault);
    EXPECT_EQ(v.stroke, c.stroke);
    EXPECT_EQ(v.stars, c.stars);
    EXPECT_EQ(v.done(), c.stars > 0);
  }
}

TEST(TraceJudge, AFastFingerStillCoversTheCheckpointsItPasses) {
  // Four points for the whole body: the samples jump over every checkpoint between them.
  const TracePath sparse = {{0.85f, 0.45f}, {0.7f, 0.68f}, {0.3f, 0.68f}, {0.15f, 0.45f}};
  EXPECT_EQ(
      judgeTrace(Letter, std::vector<TracePath>{sparse, along(Letter[1]), along(Letter[2])}).fault,
      TraceFault::None);
}

}  // namespace
