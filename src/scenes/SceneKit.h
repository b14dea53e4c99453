#pragma once
// What every scene is built from: the app's palette and the small builders of its widgets. Texts
// made here never take touches, so a click goes to the button or panel under them.

#include <functional>
#include <string>

#include "platform/ui/Geometry.h"

namespace engine {
class Button;
class Image;
class Scene;
class Slider;
class SceneObject;
class Text;
}  // namespace engine

namespace scenes {

namespace palette {

using engine::Color;

// The learner's screens: warm paper behind bright lesson colours, dark ink for titles.
inline const Color Paper = Color::fromBytes(255, 248, 228);
inline const Color Card = Color::fromBytes(255, 255, 255);
inline const Color Ink = Color::fromBytes(40, 52, 90);
inline const Color Night = Color::fromBytes(18, 20, 28);
inline const Color Go = Color::fromBytes(46, 188, 142);
inline const Color Stop = Color::fromBytes(237, 93, 84);
inline const Color Sky = Color::fromBytes(25, 178, 235);
inline const Color Sun = Color::fromBytes(251, 214, 22);
inline const Color Grape = Color::fromBytes(142, 99, 206);
// Over the video, and under notices: what lies below stays visible.
inline const Color Shade = Color::fromBytes(0, 0, 0, 150);
// Under a picture shown full screen: only the picture counts.
inline const Color DeepShade = Color::fromBytes(0, 0, 0, 215);

// The widget gallery's dark workbench.
inline const Color BenchPanel = Color::fromBytes(44, 47, 56);
inline const Color BenchInk = Color::fromBytes(240, 240, 240);
inline const Color BenchTrack = Color::fromBytes(70, 74, 86);
inline const Color BenchBlue = Color::fromBytes(66, 133, 244);
inline const Color BenchOrange = Color::fromBytes(245, 151, 45);
inline const Color BenchRed = Color::fromBytes(220, 68, 68);

}  // namespace palette

// Every control of the learner's screens is at least this big in canvas units, for small fingers.
inline constexpr float Touch = 96;
// The main actions, what a child does most, are bigger still.
inline constexpr float MainTouch = 128;

// The UI root of a scene: an object "Canvas" with its Canvas and LayoutRect.
engine::SceneObject& addCanvas(engine::Scene& scene);

// A child stretched over its parent, its edges inset by the given distances.
engine::SceneObject& panel(engine::SceneObject& parent, std::string name, float left = 0,
                           float bottom = 0, float right = 0, float top = 0);
// A child of a fixed size, placed as LayoutRect::place places it.
engine::SceneObject& placed(engine::SceneObject& parent, std::string name, engine::Vec2 anchor,
                            engine::Vec2 size, engine::Vec2 position = {});
// A child of a fixed size whose top-left corner is `x` right of and `y` below its parent's.
engine::SceneObject& topLeft(engine::SceneObject& parent, std::string name, float x, float y,
                             engine::Vec2 size);
// A child across its parent's width, `top` below the parent's top edge, its sides inset by `side`.
engine::SceneObject& topBand(engine::SceneObject& parent, std::string name, float side, float top,
                             float height);
// A child across its parent's width, standing on the parent's bottom edge.
engine::SceneObject& bottomBand(engine::SceneObject& parent, std::string name, float height);

engine::Image& box(engine::SceneObject& o, engine::Color color, float radius = 0);

engine::Text& text(engine::SceneObject& o, int size, engine::Color color, bool bold = false);
// A text laid out by FixMyArabic, which leaves texts without Arabic letters alone.
engine::Text& arabicText(engine::SceneObject& o, int size, engine::Color color, bool bold = false);
// A child stretched over its parent showing `words` as arabicText.
engine::Text& label(engine::SceneObject& parent, std::string name, std::string words, int size,
                    engine::Color color, bool bold = false);

// A slider on `o`: its track in `track`, the part up to the value in `fill`, and a round handle of
// `handle` that stands `handleOut` beyond the track's ends and edges.
engine::Slider& slider(engine::SceneObject& o, engine::Color track, engine::Color fill,
                       engine::Color handle, engine::Vec2 handleOut, float radius);

// An invisible strip one `Touch` tall over the middle line of the horizontal bar `o`, along all of
// it: a finger beside a thin track lands on it, and it hands the touch up to the bar.
engine::Image& touchStrip(engine::SceneObject& o);

// A packaged picture (white, tinted by `ink`) over all of `o`, keeping its shape; touches pass it.
engine::Image& pictureIn(engine::SceneObject& o, const std::string& picture, engine::Color ink);

struct Caption {
  std::string words;
  int fontSize;
  // Room kept between the caption and the button's sides (x) and its top and bottom (y).
  engine::Vec2 margin{};
  // A packaged picture shown before the words (on their right, where Arabic starts), in the
  // caption colour, so that a child who cannot read yet knows the control by it.
  std::string picture{};
};

// A rounded button showing a picture (white, tinted by `ink`) in a child "Icon", inset by `inset`
// on every side; `action` runs on click.
engine::Button& iconButton(engine::SceneObject& parent, std::string name, engine::Vec2 anchor,
                           engine::Vec2 size, engine::Vec2 position, engine::Color color,
                           const std::string& picture, engine::Color ink, float inset,
                           std::function<void()> action = {});

// The caption colour on a button of `background`: white or the dark ink, whichever has more
// contrast.
engine::Color captionInk(engine::Color background);

// A rounded button with a bold caption in white or dark ink (captionInk) in a child "Label", and
// the caption's picture, if it has one, in a square child "Icon" at the right end; `action` runs on
// click.
engine::Button& button(engine::SceneObject& parent, std::string name, engine::Vec2 anchor,
                       engine::Vec2 size, engine::Vec2 position, engine::Color color,
                       Caption caption, std::function<void()> action = {});

// Fits a button's caption picture (its child "Icon") and the room its words keep beside it to the
// button's size, for a button that grows after it was made.
void placeCaptionPicture(engine::SceneObject& button, engine::Vec2 size);

// Puts `button` behind the parent's gate (PressAndHold): `action` runs once it has been held
// for three seconds, while a ring in the dark ink fills around it; a tap does nothing.
engine::Button& parentsGate(engine::Button& button, std::function<void()> action);

}  // namespace scenes
