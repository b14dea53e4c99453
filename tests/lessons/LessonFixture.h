#pragma once
// A lesson screen in a test scene over a lesson data file written for the test: the panel of the
// app, its resources in a temporary folder, the mixer following engine time, a fixed random seed.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "arabic/FixMyArabic.h"
#include "catalog/iStaticVars.h"
#include "lessons/LessonHanderl.h"
#include "lessons/LessonRandom.h"
#include "lessons/SoundPlayer.h"
#include "platform/engine/Input.h"
#include "platform/engine/Scene.h"
#include "platform/media/AudioSource.h"
#include "platform/media/Mixer.h"
#include "platform/store/Resources.h"
#include "platform/ui/AspectRatioFitter.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "scenes/LessonPanel.h"
#include "support/EngineFixture.h"
#include "support/RunApp.h"

namespace lesson_tests {

struct Sub {
  std::string text;
  std::string ans = "NULLTEXT";
};

inline std::string paragraph(const std::string& kind, const std::string& header,
                             const std::vector<Sub>& subs) {
  std::string xml = "<Paragraph><Type>" + kind + "</Type><Header>" + header +
                    "</Header><HeaderAnimation>NULLTEXT</HeaderAnimation>"
                    "<CulculateAns>NO</CulculateAns>";
  for (std::size_t i = 0; i < subs.size(); ++i) {
    const std::string n = std::to_string(i + 1);
    xml += "<Text" + n + ">" + subs[i].text + "</Text" + n + "><TextAnimation" + n +
           ">NULLTEXT</TextAnimation" + n + "><Ans" + n + ">" + subs[i].ans + "</Ans" + n + ">";
  }
  return xml + "</Paragraph>";
}

// A tracing paragraph whose first sub-text traces `strokes` ("x,y x,y;x,y", letter fractions).
inline std::string traceParagraph(const std::vector<Sub>& subs, const std::string& strokes) {
  std::string xml = paragraph("TRC", "h", subs);
  return xml.replace(xml.find("</Ans1>"), 7, "</Ans1><Strokes1>" + strokes + "</Strokes1>");
}

inline std::string lesson(const std::vector<std::string>& paragraphs) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?><Lesson>";
  for (const auto& p : paragraphs) xml += p;
  return xml + "</Lesson>";
}

class LessonFixture : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::Mixer::open(false);
    root_ = testing_support::makeTempDir("lesson-test-");
    engine::Resources::setRoot(root_);
    iStaticVars::CurrentUnitID = 0;
    iStaticVars::CurrentLessonID = 0;
    lessons::seedRandom(7);
  }

  void TearDown() override {
    engine::Mixer::close();
    EngineFixture::TearDown();
    engine::Resources::setRoot(HUROOF_SOURCE_DIR "/assets");
    std::filesystem::remove_all(root_);
  }

  std::filesystem::path lessonFolder() const { return root_ / "AppData/xml0/units/unit1/lesson1"; }

  void writeLesson(const std::string& xml) {
    std::filesystem::create_directories(lessonFolder());
    std::ofstream(lessonFolder() / "data.xml") << xml;
  }

  // A 512 x 384 picture of the packaged content, under the given name ("P_1_1").
  void addPicture(const std::string& name) {
    std::filesystem::create_directories(lessonFolder());
    std::filesystem::copy_file(
        HUROOF_SOURCE_DIR "/assets/AppData/xml0/units/unit1/lesson2/P_1_1.png",
        lessonFolder() / (name + ".png"), std::filesystem::copy_options::overwrite_existing);
  }

  // A plain picture of the given size, made with ffmpeg.
  void addPicture(const std::string& name, int width, int height) {
    std::filesystem::create_directories(lessonFolder());
    const std::string command =
        "ffmpeg -loglevel error -y -f lavfi -i color=c=teal:s=" + std::to_string(width) + "x" +
        std::to_string(height) + " -frames:v 1 '" + (lessonFolder() / (name + ".png")).string() +
        "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
  }

  // A sound of 0.39 seconds (24 frames at 60 frames per second): a tone of the player's test
  // playlist, which no content rebuild changes.
  void addSound(const std::string& name) {
    std::filesystem::create_directories(lessonFolder());
    std::filesystem::copy_file(HUROOF_SOURCE_DIR "/assets/sounds/JustTestSound/Wor001.ogg",
                               lessonFolder() / (name + ".ogg"),
                               std::filesystem::copy_options::overwrite_existing);
  }

  // The app's lesson screen under a canvas, shown as the main screen shows it, started.
  LessonHanderl& openScreen(bool autoPlay = false) {
    sceneFrom([](engine::Scene& scene) {
      engine::SceneObject& canvas = scene.root().addChild("Canvas");
      canvas.addComponent<engine::Canvas>();
      canvas.addComponent<engine::LayoutRect>();
      scenes::buildLessonPanel(canvas);
    });
    panel_ = engine::SceneManager::current()->find("AllLessonsPannel");
    panel_->setActive(true);
    h_ = panel_->getComponent<LessonHanderl>();
    h_->SetAutoPlay(autoPlay);
    return *h_;
  }

  // Opens the screen and starts the lesson written before.
  LessonHanderl& startLesson(const std::string& xml, bool autoPlay = false) {
    writeLesson(xml);
    LessonHanderl& h = openScreen(autoPlay);
    h.StrartLesson("Unit", "Lesson");
    return h;
  }

  // A pen stroke over the tracing board through the real pointer events, from points of the
  // letter (fractions of its picture, origin top left).
  void penStroke(const std::vector<engine::Vec2>& letterPoints) {
    engine::SceneObject* board = find("TraceBoard");
    const engine::Rect r = engine::Canvas::of(*board)->rectToWindow(
        board->getComponent<engine::LayoutRect>()->worldRect());
    auto at = [&](engine::Vec2 q) {
      return engine::Point{r.x + q.x * r.width, r.y + q.y * r.height};
    };
    engine::Point p = at(letterPoints[0]);
    engine::Input::movePointer(p);
    frames(1);
    engine::Input::pressPointer(p);
    frames(1);
    for (std::size_t i = 1; i < letterPoints.size(); ++i) {
      p = at(letterPoints[i]);
      engine::Input::movePointer(p);
      frames(1);
    }
    engine::Input::releasePointer(p);
    frames(1);
  }

  // Lets the next move through the guard without running frames.
  void openGuard() { h_->canGoNextOrPrevLesson = true; }

  engine::SceneObject* find(const std::string& name) const {
    return engine::SceneManager::current()->find(name);
  }
  bool shown(const std::string& name) const {
    engine::SceneObject* o = find(name);
    return o && o->activeInHierarchy();
  }

  std::filesystem::path root_;
  engine::SceneObject* panel_ = nullptr;
  LessonHanderl* h_ = nullptr;
};

// The words a text widget was given: the widget itself holds them as laid out for the screen
// once its Arabic layout has run, which the lesson screen runs as it shows a step.
inline std::string wordsOf(const engine::Text& text) {
  const auto* layout = text.object().getComponent<arabic::FixMyArabic>();
  return layout && !layout->StratedValue.empty() && text.text() == layout->StratedValue
             ? layout->CachedTextForOrintaion
             : text.text();
}

// Where the trace history holds `line`, or -1.
inline int traceIndex(const std::string& line, int from = 0) {
  const auto& history = engine::traceHistory();
  for (int i = from; i < static_cast<int>(history.size()); ++i)
    if (history[i] == line) return i;
  return -1;
}

}  // namespace lesson_tests
