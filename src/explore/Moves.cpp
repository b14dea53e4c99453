#include "explore/Moves.h"

#include <cmath>
#include <sstream>

namespace explore {
namespace {

std::string at(const char* command, Point p) {
  std::ostringstream line;
  line << command << ' ' << std::lround(p.x) << ' ' << std::lround(p.y);
  return line.str();
}

// A finger's path from `from` to `to`: a pointer event every few pixels, a frame for each.
void glide(std::vector<std::string>& lines, Point from, Point to) {
  constexpr double Step = 8;
  const double length = std::hypot(to.x - from.x, to.y - from.y);
  const int steps = std::max(1, static_cast<int>(std::ceil(length / Step)));
  for (int i = 1; i <= steps; ++i) {
    const double t = static_cast<double>(i) / steps;
    lines.push_back(at("move", {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}));
    lines.push_back("frames 1");
  }
}

std::optional<int> lessonNumber(const std::string& control) {
  constexpr std::string_view Prefix = "LessonButton";
  if (!control.starts_with(Prefix) || control.size() == Prefix.size()) return std::nullopt;
  const std::string rest = control.substr(Prefix.size());
  if (rest.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  return std::stoi(rest);
}

Move tap(const Control& c, const MoveSettings& settings) {
  Move move{"tap " + c.name, {}, c.name, lessonNumber(c.name)};
  if (c.thumb) {
    // Half the bar's length or so, towards the middle of the bar.
    constexpr double Drag = 100;
    const Point to{c.thumb->x, c.thumb->y + (c.thumb->y < c.centre.y ? Drag : -Drag)};
    move.label = "drag the thumb of " + c.name;
    move.lines = {at("press", *c.thumb), "frames 1"};
    glide(move.lines, *c.thumb, to);
    move.lines.push_back(at("release", to));
    move.lines.push_back("frames 1");
    return move;
  }
  if (c.hold) {
    // A parent's hold, a little longer than the gate asks for.
    move.label = "hold " + c.name;
    std::ostringstream wait;
    wait << "seconds " << *c.hold + 0.25;
    move.lines = {at("press", c.centre), wait.str(), at("release", c.centre), "frames 1"};
  } else if (c.uniqueName) {
    move.lines.push_back("click " + c.name);
  } else {
    move.lines = {at("press", c.centre), at("release", c.centre), "frames 1"};
  }
  // The lesson opens once the network check has answered (at once here: the probe is refused).
  if (move.lesson)
    move.lines.push_back("wait-trace \"Lesson tap " +
                         std::to_string(settings.lessonTapsBefore + 1) +
                         ": the network check answered\"");
  return move;
}

Move traceLetter(const SceneState& state) {
  Move move{"trace the letter along its arrows", {}, {}, {}};
  for (const auto& stroke : state.strokes) {
    if (stroke.empty()) continue;
    move.lines.push_back(at("press", stroke.front()));
    move.lines.push_back("frames 1");
    for (std::size_t i = 1; i < stroke.size(); ++i) glide(move.lines, stroke[i - 1], stroke[i]);
    move.lines.push_back(at("release", stroke.back()));
    move.lines.push_back("frames 1");
  }
  return move;
}

// The first item not yet joined is dragged to each free item of the other row in turn, as a
// child tries partners: the right one keeps it joined, and a joined item takes no more drags.
std::optional<Move> joinPair(const SceneState& state) {
  for (const auto& item : state.connectFirstRow) {
    if (item.joined) continue;
    Move move{"join " + item.name + " to its partner", {}, {}, {}};
    for (const auto& partner : state.connectSecondRow) {
      if (partner.joined) continue;
      move.lines.push_back(at("press", item.centre));
      move.lines.push_back("frames 1");
      glide(move.lines, item.centre, partner.centre);
      move.lines.push_back(at("release", partner.centre));
      move.lines.push_back("frames 10");
    }
    if (!move.lines.empty()) return move;
  }
  return std::nullopt;
}

}  // namespace

bool stillByRight(const SceneState& state, const Move& move) {
  // A field that takes typing takes the focus: its caret blinks, a phone shows its keyboard.
  if (move.control.find("Input") != std::string::npos) return true;
  if (move.control == "DeleteAllShapesBTN" || move.control == "DeleteLastShapeBTN")
    return state.boardShapes == 0;
  for (const Control& c : state.controls)
    if (c.name == move.control && c.name.starts_with("Preset"))
      return !c.colour.empty() && c.colour == state.pickedColour;
  return false;
}

std::vector<Move> movesOf(const SceneState& state, const MoveSettings& settings) {
  std::vector<Move> moves;
  for (const Control& c : state.controls) moves.push_back(tap(c, settings));
  if (!state.strokes.empty()) moves.push_back(traceLetter(state));
  if (state.boardCentre) {
    const Point from{state.boardCentre->x - 60, state.boardCentre->y - 40};
    const Point to{state.boardCentre->x + 60, state.boardCentre->y + 40};
    Move draw{"draw on the board", {at("press", from), "frames 1"}, {}, {}};
    glide(draw.lines, from, to);
    draw.lines.push_back(at("release", to));
    draw.lines.push_back("frames 1");
    moves.push_back(std::move(draw));
  }
  if (auto join = joinPair(state)) moves.push_back(std::move(*join));
  for (Move& move : moves) move.lines.push_back("frames " + std::to_string(settings.settleFrames));
  return moves;
}

}  // namespace explore
