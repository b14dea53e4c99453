#include "explore/SceneState.h"

#include <cmath>
#include <map>
#include <sstream>

namespace explore {
namespace {

using nlohmann::json;

// Layout arithmetic differs in the last float bits between runs of the same state: window pixels
// are compared to the half pixel, colours, fills and fades to the hundredth.
constexpr double PixelSteps = 2, ShareSteps = 100;

std::string rounded(double v, double steps) {
  std::ostringstream out;
  out << std::round(v * steps) / steps;
  return out.str();
}

std::string numbersText(const json& value, double steps) {
  if (!value.is_array()) return rounded(value.get<double>(), steps);
  std::string out;
  for (const json& v : value) out += numbersText(v, steps) + ",";
  return out;
}

Point centreOf(const json& rect) {
  return {rect[0].get<double>() + rect[2].get<double>() / 2,
          rect[1].get<double>() + rect[3].get<double>() / 2};
}

bool near(Point a, Point b) { return std::abs(a.x - b.x) < 2 && std::abs(a.y - b.y) < 2; }

struct Walk {
  SceneState state;
  std::set<std::string> keyParts;
  std::ostringstream look;
  std::map<std::string, int> shownNames;
  std::vector<std::vector<Point>> connectLines;
  std::vector<std::pair<std::string, std::string>> modeColours;  // every ModeBTN, shown or not
  // Shown pictures in drawing order, each with its place in the walk: one drawn over a control's
  // centre, after the control and its children, takes the taps aimed at it (a modal panel).
  struct Cover {
    int order;
    double x, y, width, height;
  };
  std::vector<Cover> covers;
  std::vector<int> controlEnds;  // per control: the order after its last descendant
  int order = 0;

  // `typed`: inside a field that takes typing or a slider, whose text is the value the child set
  // and not another screen, and which holds no control.
  void visit(const json& o, const std::string& parent, bool typed) {
    const std::string name = o.value("name", "");
    if (name.starts_with("ModeBTN") && o.contains("color"))
      modeColours.emplace_back(name, numbersText(o["color"], ShareSteps));
    if (!o.value("shown", false)) {
      for (const json& child : o["children"]) visit(child, name, typed);
      return;
    }
    ++shownNames[name];
    const int at = order++;
    if (o.contains("picture") && o.contains("rect") && o.contains("color")) {
      const json& r = o["rect"];
      const double seen = o["color"][3].get<double>() * o.value("alpha", 1.0);
      if (seen > 0.02)
        covers.push_back(
            {at, r[0].get<double>(), r[1].get<double>(), r[2].get<double>(), r[3].get<double>()});
    }
    const bool control = o.contains("interactable");
    if (typed) {
      // The value, not the field's caret, which blinks by itself.
      if (o.contains("text")) look << name << " text=" << o["text"].dump() << '\n';
      for (const json& child : o["children"]) visit(child, name, typed);
      return;
    }
    std::string keyPart = parent + "/" + name;
    if (control) keyPart += o["interactable"].get<bool>() ? " I" : " i";
    if (o.contains("text")) keyPart += " T" + o["text"].get<std::string>();
    if (o.contains("points") && name.starts_with("ConnectLine"))
      keyPart += o["points"].empty() ? " -" : " +";
    keyParts.insert(keyPart);

    look << name;
    for (const char* field : {"rect", "points"})
      if (o.contains(field)) look << ' ' << field << '=' << numbersText(o[field], PixelSteps);
    for (const char* field : {"color", "fill"})
      if (o.contains(field)) look << ' ' << field << '=' << numbersText(o[field], ShareSteps);
    // A fade seen half way is a fade, wherever it is: a step's text and picture fade in over
    // seconds, a toggle's mark in a tenth of one.
    if (o.contains("alpha")) {
      const double alpha = o["alpha"].get<double>();
      look << " alpha=" << (alpha < 0.01 ? "none" : alpha > 0.99 ? "full" : "fading");
    }
    for (const char* field : {"text", "picture", "interactable"})
      if (o.contains(field)) look << ' ' << field << '=' << o[field].dump();
    look << '\n';

    std::optional<std::size_t> mine;
    if (control && o["interactable"].get<bool>() && o.contains("rect")) {
      mine = state.controls.size();
      controlEnds.push_back(0);
      Control c{name, centreOf(o["rect"]), true, {}, std::nullopt};
      if (o.contains("color")) c.colour = numbersText(o["color"], ShareSteps);
      if (o.contains("hold")) c.hold = o["hold"].get<double>();
      for (const json& child : o["children"])
        if (name == "Scrollbar" && child.value("name", "") == "Handle" && child.contains("rect"))
          c.thumb = centreOf(child["rect"]);
      state.controls.push_back(std::move(c));
    }
    if (name == "DrawBoard" && parent == "BoardCanvas" && o.contains("rect")) {
      state.boardCentre = centreOf(o["rect"]);
      state.boardShapes = static_cast<int>(o["children"].size());
    }
    if (name == "FillColoer_IMG" && o.contains("color"))
      state.pickedColour = numbersText(o["color"], ShareSteps);
    if (name == "Arrow" && parent == "TraceBoard" && o.contains("points")) {
      std::vector<Point> stroke;
      for (const json& p : o["points"]) stroke.push_back({p[0].get<double>(), p[1].get<double>()});
      // The arrow's head is the last four points: two barbs drawn out from the end and back.
      if (stroke.size() > 4) stroke.resize(stroke.size() - 4);
      state.strokes.push_back(std::move(stroke));
    }
    if (name.starts_with("ConnectItem") && o.contains("rect")) {
      auto& row = parent == "ConnectFirstRow" ? state.connectFirstRow : state.connectSecondRow;
      if (parent == "ConnectFirstRow" || parent == "ConnectSecondRow")
        row.push_back({name, centreOf(o["rect"])});
    }
    if (name.starts_with("ConnectLine") && o.contains("points") && o["points"].size() >= 2) {
      std::vector<Point> line;
      for (const json& p : o["points"]) line.push_back({p[0].get<double>(), p[1].get<double>()});
      connectLines.push_back(std::move(line));
    }
    if (name == "UnitTitle" && o.contains("text")) {
      auto numbers = numbersIn(o["text"].get<std::string>());
      if (!numbers.empty()) state.unit = numbers.back();
    }
    if (name == "LessonEndPanel") state.screens.insert("closing step");
    if ((name == "CounterText" || parent == "CounterText") && o.contains("text")) {
      // Laid out right to left: "٢٨ من ٣" reads page 3 of 28.
      auto numbers = numbersIn(o["text"].get<std::string>());
      if (numbers.size() == 2) {
        state.pageCount = numbers.front();
        state.screens.insert("page " + std::to_string(numbers.back()));
      }
    }
    if (name == "DrawBoard" && parent == "BoardCanvas") {
      // What is drawn is seen, but is no control and no other screen, however much there is.
      if (!o["children"].empty()) keyParts.insert("the board holds shapes");
      for (const json& shape : o["children"])
        look << shape.value("name", "") << ' '
             << (shape.contains("rect") ? numbersText(shape["rect"], PixelSteps) : std::string())
             << '\n';
      return;
    }
    for (const json& child : o["children"])
      visit(child, name,
            typed || (control && (name.find("Input") != std::string::npos || name == "Scrollbar")));
    if (mine) controlEnds[*mine] = order;
  }

  bool covered(std::size_t control) const {
    const Point c = state.controls[control].centre;
    for (const Cover& cover : covers)
      if (cover.order >= controlEnds[control] && c.x >= cover.x && c.x < cover.x + cover.width &&
          c.y >= cover.y && c.y < cover.y + cover.height)
        return true;
    return false;
  }

  void finish() {
    // A control under a panel drawn over it is seen but not offered: the panel takes the tap.
    std::vector<Control> offered;
    for (std::size_t i = 0; i < state.controls.size(); ++i)
      if (!covered(i)) offered.push_back(std::move(state.controls[i]));
    state.controls = std::move(offered);
    for (Control& c : state.controls) c.uniqueName = shownNames[c.name] == 1;
    for (auto* row : {&state.connectFirstRow, &state.connectSecondRow})
      for (auto& item : *row)
        for (const auto& line : connectLines)
          if (near(line.front(), item.centre) || near(line.back(), item.centre)) item.joined = true;
    // The chosen mode is the one button drawn in a colour of its own.
    std::map<std::string, int> colours;
    for (const auto& [name, colour] : modeColours) {
      ++colours[colour];
      state.modeButtons.insert(name);
    }
    if (colours.size() == 2)
      for (const auto& [name, colour] : modeColours)
        if (colours[colour] == 1) state.screens.insert("mode " + name);
    std::string key = state.scene;
    for (const std::string& part : keyParts) key += "\n" + part;
    state.key = std::move(key);
    state.look = look.str();
  }
};

}  // namespace

std::vector<int> numbersIn(const std::string& text) {
  std::vector<int> numbers;
  std::optional<int> current;
  for (std::size_t i = 0; i < text.size();) {
    int digit = -1;
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= '0' && c <= '9') {
      digit = c - '0';
      i += 1;
    } else if (c == 0xD9 && i + 1 < text.size()) {
      // U+0660 to U+0669, the Arabic-Indic digits: D9 A0 to D9 A9 in UTF-8.
      const auto d = static_cast<unsigned char>(text[i + 1]);
      if (d >= 0xA0 && d <= 0xA9) digit = d - 0xA0;
      i += 2;
    } else {
      i += 1;
    }
    if (digit >= 0) {
      current = current.value_or(0) * 10 + digit;
    } else if (current) {
      numbers.push_back(*current);
      current.reset();
    }
  }
  if (current) numbers.push_back(*current);
  return numbers;
}

SceneState readState(const json& dump) {
  Walk walk;
  walk.state.scene = dump.value("name", "");
  walk.visit(dump, "", false);
  walk.finish();
  return std::move(walk.state);
}

}  // namespace explore
