#pragma once
// Draws a scene's user interface through an SDL renderer (a window's, or the software renderer of
// an offscreen surface): shown objects back to front in tree order, each graphic's primitives
// (DrawList.h: what it emits for its layout rectangle and draw colour, that is colour, fade alpha
// and selectable tint) in order, masks clipping their descendants. It knows the primitives, not
// the widgets. What an opaque plain rectangle drawn later covers whole is not drawn at all (an open
// lesson hides the video view under it). Pictures are uploaded when first drawn and again when
// their version changes; a text is rasterized only when its text, size, alignment or width changes,
// and its colour comes from the texture's modulation. Cache entries not drawn in a frame are
// dropped after it.

#include <SDL2/SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/backend/Fonts.h"
#include "platform/engine/ObjectDatabase.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Text.h"

namespace engine {

class Scene;
class SceneObject;
class Canvas;
class Graphic;

class Renderer {
 public:
  Renderer(SDL_Renderer* sdl, std::shared_ptr<const Fonts> fonts);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  Color clearColor{0.12f, 0.12f, 0.14f, 1};
  // False draws covered graphics too, to compare frames.
  bool skipCovered = true;

  // Clears the target and draws the scene; the caller presents or reads back.
  void draw(Scene& scene);
  // Draws the scene only when what it shows differs from the last frame drawn: any graphic's
  // place, colour, clip, text, picture (or its version: a video's new frame), line or ring. False
  // when nothing changed and the target still holds that frame.
  bool drawIfChanged(Scene& scene);

  // How many times texts were rasterized so far (the text cache's misses).
  std::uint64_t textRasterCount() const { return textRasters_; }
  // How many graphics (an outline's copies each one) the last frame drew.
  std::size_t drawnCount() const { return drawn_; }

  // One paint of a frame as plain SDL would make it, for a program that paints the same frame
  // with the same textures and nothing of the renderer (frame_bench's anchor): a texture copied
  // (the whole texture when `source` is empty), a rectangle filled (no texture), or a shape SDL
  // has no call for (a rounded box, a line, an ellipse), kept as its primitive.
  struct Painted {
    std::optional<SDL_Rect> clip;
    SDL_Texture* texture = nullptr;
    SDL_Rect source{};
    SDL_FRect destination{};
    Color color;
    std::optional<DrawPrimitive> shape;
  };
  // The paints of the draws from now on are appended there (none once null); the textures live
  // while their pictures and texts are drawn.
  void recordPaints(std::vector<Painted>* into) { recorded_ = into; }
  SDL_Renderer* sdl() const { return sdl_; }

 private:
  // One graphic of the frame (an outline's copy is one of its own), in drawing order.
  struct Item {
    Graphic* graphic;
    DrawPlacement at;
    Color color;
    std::optional<SDL_Rect> clip;
    bool cached = false;  // painted on a render cache's picture, which keeps it
    bool covered = false;
    std::size_t first = 0, last = 0;  // its primitives in primitives_
  };
  struct TextureEntry {
    std::weak_ptr<Texture> source;
    SDL_Texture* texture = nullptr;
    std::uint64_t version = 0;
    std::uint64_t usedFrame = 0;
  };
  struct TextEntry {
    std::string text;
    std::uint64_t revision = 0;
    int pixelSize = 0;
    bool bold = false;
    TextAnchor alignment{};
    float width = 0;
    SDL_Texture* texture = nullptr;
    int textureWidth = 0;
    int textureHeight = 0;
    std::uint64_t usedFrame = 0;
  };

  struct CacheEntry {
    SDL_Texture* texture = nullptr;
    ObjectId owner;                 // another object may come to live at the same address
    SDL_Rect area{};                // the object's rectangle in window pixels
    std::vector<ObjectId> painted;  // the children on the picture, in order
    std::uint64_t usedFrame = 0;
  };

  // Folds a value's bytes into a look (FNV-1a).
  static constexpr std::uint64_t LookSeed = 14695981039346656037ull;
  template <class T>
  static void addToLook(std::uint64_t& look, const T& value) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
    for (std::size_t i = 0; i < sizeof value; ++i) look = (look ^ bytes[i]) * 1099511628211ull;
  }

  void collect(SceneObject& object, Canvas* canvas, std::optional<SDL_Rect> clip, bool cached);
  void collectOwnGraphics(SceneObject& object, const DrawPlacement& at,
                          std::optional<SDL_Rect> clip, bool cached);
  void markCovered();
  template <class Paint>
  void forEachCopy(SceneObject& object, const DrawPlacement& at, Paint&& paint);
  void collectFrame(Scene& scene);
  void drawCollected();
  std::uint64_t collectedLook() const;
  void drawObject(SceneObject& object, Canvas* canvas, std::optional<SDL_Rect> clip);
  // The object's own graphics (none of its children).
  void drawOwnGraphics(SceneObject& object, const DrawPlacement& at);
  void drawCached(SceneObject& object, Canvas* canvas, const DrawPlacement& at,
                  std::optional<SDL_Rect> clip);
  void paint(const draw::Fill& fill);
  void paint(const draw::Picture& picture);
  void paint(const draw::TextRun& run);
  void paint(const draw::Polyline& line);
  void paint(const draw::Ellipse& ellipse);
  SDL_Texture* textureFor(const std::shared_ptr<Texture>& texture);
  TextEntry* textFor(const draw::TextRun& run);
  void dropUnused();

  SDL_Renderer* sdl_;
  std::shared_ptr<const Fonts> fonts_;
  std::unordered_map<const Texture*, TextureEntry> textures_;
  std::unordered_map<const Text*, TextEntry> texts_;
  std::unordered_map<const SceneObject*, CacheEntry> caches_;
  std::uint64_t frame_ = 0;
  std::uint64_t textRasters_ = 0;
  std::vector<Painted>* recorded_ = nullptr;
  void record(Painted paint);
  std::vector<Item> items_;   // this frame's, kept to reuse their memory
  DrawList primitives_;       // the items' primitives, in order
  DrawList scratch_;          // one graphic's, as it is drawn when it was not listed
  std::size_t nextItem_ = 0;  // the listed item the drawing has come to
  std::unordered_set<const Graphic*> covered_;
  SceneObject* root_ = nullptr;             // of the scene collected
  std::optional<std::uint64_t> drawnLook_;  // what the last frame drawn showed, in one number
  std::uint64_t settledLook_ = LookSeed;    // which children the render caches' pictures hold
  std::size_t drawn_ = 0;
};

}  // namespace engine
