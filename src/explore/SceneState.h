#pragma once
// What the explorer reads from a scene dump (the script runner's `dump`): the controls a child
// can tap, the strokes of a letter to trace and the items of a connect question, what tells one
// state from another, and the screens a state shows (the closing step of a lesson, a page of the
// book, a mode of the drawing board).

#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace explore {

struct Point {
  double x = 0, y = 0;
};

struct Control {
  std::string name;
  Point centre;
  bool uniqueName = true;  // no other shown object has its name, so `click NAME` finds it
  std::string colour;      // of its picture, as written in the dump
  // A scrollbar's thumb: the bar moves by a drag of it, not by a tap.
  std::optional<Point> thumb;
  // A control behind the parent's gate: the seconds it must be held, which is its move.
  std::optional<double> hold;
};

struct SceneState {
  std::string scene;  // the root object's name
  // Tells states apart for the walk: every shown object by name, whether it takes taps, and the
  // texts shown (the step counter, a page, a unit's title); not what is typed into a field or set
  // on a slider, what is drawn or where things lie.
  std::string key;
  // All a child sees, less what moves by itself (fades): a tap that leaves it and the trace as
  // they were changed nothing.
  std::string look;
  std::vector<Control> controls;            // shown and interactable, in tree order
  std::vector<std::vector<Point>> strokes;  // the letter's strokes still to trace, in order
  struct ConnectItem {
    std::string name;
    Point centre;
    bool joined = false;  // a line of a pair ends on it
  };
  std::vector<ConnectItem> connectFirstRow, connectSecondRow;
  std::optional<int> unit;  // the unit the main screen's list shows
  // The screens this state shows: "closing step", "page N", "mode NAME".
  std::set<std::string> screens;
  std::optional<int> pageCount;       // the book's page counter: of how many pages
  std::set<std::string> modeButtons;  // the board's mode buttons, shown or not
  // The drawing board: where a finger can draw, and how many shapes it holds.
  std::optional<Point> boardCentre;
  int boardShapes = 0;
  std::string pickedColour;  // the colour the board draws with, shown beside its label
};

SceneState readState(const nlohmann::json& dump);

// The numbers written in a text, in Arabic-Indic or Latin digits, in the order they stand.
std::vector<int> numbersIn(const std::string& text);

}  // namespace explore
