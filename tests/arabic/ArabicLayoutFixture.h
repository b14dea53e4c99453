#pragma once
// A running scene with one Arabic text box, and a text measure that needs no fonts: every code
// point is 10 units wide at any size, so a box 200 units wide holds 20 of them on a line.

#include <memory>
#include <string>
#include <vector>

#include "arabic/FixMyArabic.h"
#include "platform/text/ArabicShaper.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMeasure.h"
#include "support/EngineFixture.h"

namespace arabic_testing {

class TenUnitsPerCharacter : public engine::TextMeasure {
 public:
  float width(std::string_view utf8, int, bool) const override {
    return 10.0f * static_cast<float>(engine::utf8Length(utf8));
  }
  float lineHeight(int) const override { return 20; }
};

// Distinct words of three dual-joining letters; each shapes the same alone or in a sentence.
inline std::vector<std::string> words(int count) {
  const std::u32string letters = U"بتثجحخسشصضطظعغفقكلمنهي";
  std::vector<std::string> out;
  for (int i = 0; i < count; ++i) {
    std::u32string word{letters[i % letters.size()], letters[(i / letters.size()) % letters.size()],
                        U'ن'};
    out.push_back(engine::utf8Encode(word));
  }
  return out;
}

// Words first to last (inclusive of first, exclusive of last) joined by spaces.
inline std::string sentence(const std::vector<std::string>& all, std::size_t first,
                            std::size_t last) {
  std::string out;
  for (std::size_t i = first; i < last; ++i) out += (i > first ? " " : "") + all[i];
  return out;
}

inline std::string shaped(const std::string& logical) {
  return text::shapeArabic(logical, {.keepMarks = true, .arabicDigits = true});
}

// What measured wrapping makes of words: the shaper's output for each line's words, the lines
// joined by "\n"; `ends` holds the word count at the end of each line.
inline std::string measuredLines(const std::vector<std::string>& all,
                                 const std::vector<std::size_t>& ends) {
  std::string out;
  std::size_t first = 0;
  for (std::size_t end : ends) {
    out += (first ? "\n" : "") + shaped(sentence(all, first, end));
    first = end;
  }
  return out;
}

class ArabicLayoutTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::TextMeasure::install(std::make_shared<TenUnitsPerCharacter>());
  }
  void TearDown() override {
    engine::TextMeasure::install(nullptr);
    EngineFixture::TearDown();
  }

  // Starts a scene whose "Label" box is `width` x 100 units and holds `raw`; `configure` sets the
  // component's fields before the scene starts.
  arabic::FixMyArabic& labelScene(
      const std::string& raw, float width = 200,
      std::function<void(arabic::FixMyArabic&)> configure = [](arabic::FixMyArabic&) {}) {
    engine::Scene& scene = sceneFrom([=](engine::Scene& s) {
      engine::SceneObject& canvas = s.root().addChild("Canvas");
      canvas.addComponent<engine::Canvas>();
      canvas.addComponent<engine::LayoutRect>();
      engine::SceneObject& label = canvas.addChild("Label");
      label.addComponent<engine::LayoutRect>().place({0.5f, 0.5f}, {width, 100});
      label.addComponent<engine::Text>().setText(raw);
      configure(label.addComponent<arabic::FixMyArabic>());
    });
    return *scene.findComponent<arabic::FixMyArabic>();
  }

  engine::Text& label() { return *engine::SceneManager::current()->findComponent<engine::Text>(); }
};

}  // namespace arabic_testing
