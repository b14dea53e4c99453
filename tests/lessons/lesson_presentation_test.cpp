#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/SceneDump.h"
#include "lessons/LessonFixture.h"
#include "lessons/UIAnimation.h"

namespace lesson_tests {
namespace {

using engine::traceContains;
using Presentation = LessonFixture;

// The dump entry of the first object of that name.
nlohmann::json dumped(const std::string& name) {
  std::function<nlohmann::json(const nlohmann::json&)> search = [&](const nlohmann::json& o) {
    if (o.value("name", "") == name) return o;
    for (const auto& child : o.value("children", nlohmann::json::array()))
      if (auto found = search(child); !found.is_null()) return found;
    return nlohmann::json();
  };
  return search(nlohmann::json::parse(app::dumpScene(*engine::SceneManager::current())));
}

TEST_F(Presentation, TitleRule) {
  struct Case {
    const char* lessonName;
    const char* title;
  } cases[] = {
      {"Letter", "Unit - Letter"},
      {"Unit", "Unit"},
      {"", "Unit"},
      {" ", "Unit"},
      {"  ", "Unit"},
      {"    ", "Unit"},
      {"   ", "Unit -    "},
      {"Letter ", "Unit - Letter "},
  };
  writeLesson(lesson({paragraph("NRL", "h", {{"a"}})}));
  LessonHanderl& h = openScreen();
  for (const Case& c : cases) {
    h.StrartLesson("Unit", c.lessonName);
    EXPECT_EQ(h.LessonNameTextObject->text(), c.title) << '"' << c.lessonName << '"';
    h.UnloadLesson();
  }
}

TEST_F(Presentation, HeaderFadesInAtTheFirstSubTextOnly) {
  LessonHanderl& h = startLesson(lesson({
      paragraph("NRL", "First\\nline", {{"a"}, {"b"}}),
      paragraph("NRL", "NULL TEXT", {{"c"}}),
      paragraph("NRL", "Bad \\q escape", {{"d"}}),
  }));
  EXPECT_EQ(h.HeaderTextObject->text(), "First\nline");
  // Set to half, readable at once, and fading in over 1 second.
  EXPECT_EQ(dumped("HeaderTextObject")["alpha"], 0.5);
  frames(30);
  EXPECT_NEAR(dumped("HeaderTextObject")["alpha"].get<double>(), 0.75, 0.02);
  frames(31);
  EXPECT_EQ(dumped("HeaderTextObject")["alpha"], 1.0);
  // Sub-picture and sub-text fade too: the picture over 4 seconds.
  EXPECT_EQ(dumped("ParegraphSubTextObject")["alpha"], 1.0);

  openGuard();
  h.NextParagraph();
  EXPECT_EQ(dumped("HeaderTextObject")["alpha"], 1.0);  // same paragraph: no fade
  EXPECT_EQ(dumped("ParegraphSubTextObject")["alpha"], 0.5);
  h.PrevParagraph();
  EXPECT_EQ(dumped("HeaderTextObject")["alpha"], 0.5);  // back at sub-text 0: fades again

  h.SkipForwardSubParagraphs();
  EXPECT_FALSE(shown("HeaderTextObject"));
  EXPECT_EQ(h.HeaderTextObject->text(), "");
  h.SkipForwardSubParagraphs();
  EXPECT_TRUE(shown("HeaderTextObject"));
  EXPECT_EQ(h.HeaderTextObject->text(), "Bad \\q escape");  // not valid escapes: as written
}

TEST_F(Presentation, SubTextAndPictureSizes) {
  addPicture("P_1_2");
  addPicture("P_2_1");
  LessonHanderl& h = startLesson(lesson({
      paragraph("NRL", "h", {{"plain, no picture"}, {"NULLTEXT"}, {"NULLTEXT"}, {"NULL TEXT"}}),
      paragraph("TF", "h", {{"with picture", "YES"}, {"no picture", "NO"}}),
  }));
  const float textH = h.OrigianlSubTextHeight, textW = h.OrigianlSubTextWidth;
  const float picH = h.OrignalPicHight;
  ASSERT_GT(textH, 0);
  ASSERT_GT(picH, 0);
  EXPECT_EQ(h.maxButtonNumber, 4);
  auto subSize = [&] { return h.ParegraphSubTextObject->rect()->sizeDelta(); };
  auto picSize = [&] { return h.ImageContainer->getComponent<engine::LayoutRect>()->sizeDelta(); };

  // "NRL" with text and no picture: the sub-text grows over the picture area.
  EXPECT_TRUE(shown("ParegraphSubTextObject"));
  EXPECT_FALSE(shown("ImageContainer"));
  EXPECT_EQ(subSize(), (engine::Vec2{textW, textH + picH}));

  // "NULLTEXT" with a picture: the picture takes the sub-text's height as well.
  openGuard();
  h.NextParagraph();
  EXPECT_FALSE(shown("ParegraphSubTextObject"));
  EXPECT_TRUE(shown("ImageContainer"));
  EXPECT_FALSE(shown("ImageContainer_FullScreen"));
  EXPECT_FLOAT_EQ(picSize().y, textH + picH);
  EXPECT_FLOAT_EQ(picSize().x, (textH + picH) * 512 / 384);
  EXPECT_TRUE(traceContains("----Aspict raio-------> 1.3333334"));
  EXPECT_EQ(dumped("ImageContainer")["alpha"], 0.0);
  frames(120);
  EXPECT_NEAR(dumped("ImageContainer")["alpha"].get<double>(), 0.5, 0.02);  // 4 seconds

  // "NULLTEXT" without picture: both hidden, no resize.
  h.ParegraphSubTextObject->rect()->setSizeDelta({1, 1});
  h.NextParagraph();
  EXPECT_FALSE(shown("ParegraphSubTextObject"));
  EXPECT_FALSE(shown("ImageContainer"));
  EXPECT_EQ(subSize(), (engine::Vec2{1, 1}));

  // NULL TEXT: hidden (blanks removed), but the exact test still resizes.
  h.NextParagraph();
  EXPECT_FALSE(shown("ParegraphSubTextObject"));
  EXPECT_EQ(subSize(), (engine::Vec2{textW, textH + picH}));

  // "TF" with a picture, then without: the measured height stays.
  h.SkipForwardSubParagraphs();
  EXPECT_TRUE(shown("ImageContainer"));
  EXPECT_FLOAT_EQ(picSize().y, picH);
  EXPECT_EQ(subSize(), (engine::Vec2{textW, textH}));
  h.NextParagraph();
  EXPECT_FALSE(shown("ImageContainer"));
  EXPECT_EQ(subSize(), (engine::Vec2{textW, textH}));
}

// On a wide phone in landscape a plain step's text stands beside its picture, on its left, and
// the picture is as tall as the room under the header, also after the window was resized; a
// picture alone stands in the middle, as tall, and a text alone takes the whole row. The step
// after, a question, has its text back over the picture at the measured sizes.
TEST_F(Presentation, AWideScreenStandsAPlainStepsTextBesideItsPicture) {
  backend_->resizeWindow(2400, 1080, false);
  addPicture("P_1_1");
  addPicture("P_1_2");
  addPicture("P_2_1");
  LessonHanderl& h = startLesson(lesson({
      paragraph("NRL", "h", {{"beside"}, {"NULLTEXT"}, {"no picture"}}),
      paragraph("TF", "h", {{"question", "YES"}}),
  }));
  auto world = [](engine::SceneObject& o) {
    return o.getComponent<engine::LayoutRect>()->worldRect();
  };
  const engine::Rect screen = world(*panel_);
  auto text = [&] { return world(h.ParegraphSubTextObject->object()); };
  auto picture = [&] { return world(*h.ImageContainer); };
  frames(2);
  const engine::Rect besideText = text(), besidePicture = picture();
  EXPECT_LE(besideText.right(), besidePicture.x);
  EXPECT_NEAR(besideText.height, besidePicture.height, 0.5f);
  EXPECT_NEAR(besidePicture.width / besidePicture.height, 4.f / 3, 0.01f);
  // The window resized to a desktop's and back: over the picture, then beside it again.
  backend_->resizeWindow(1280, 720, false);
  frames(2);
  EXPECT_GE(text().bottom(), picture().top());
  backend_->resizeWindow(2400, 1080, false);
  frames(2);
  for (const auto& [now, before] : {std::pair{text(), besideText}, {picture(), besidePicture}}) {
    EXPECT_NEAR(now.x, before.x, 0.5f);
    EXPECT_NEAR(now.y, before.y, 0.5f);
    EXPECT_NEAR(now.width, before.width, 0.5f);
    EXPECT_NEAR(now.height, before.height, 0.5f);
  }

  openGuard();
  h.NextParagraph();  // the picture alone
  frames(2);
  EXPECT_NEAR(picture().center().x, screen.center().x, 0.5f);
  EXPECT_NEAR(picture().height, besidePicture.height, 0.5f);
  EXPECT_NEAR(picture().bottom(), besidePicture.bottom(), 0.5f);

  openGuard();
  h.NextParagraph();  // the text alone
  frames(2);
  EXPECT_FALSE(shown("ImageContainer"));
  EXPECT_NEAR(text().center().x, screen.center().x, 0.5f);
  EXPECT_GT(text().width, besideText.width + besidePicture.width);

  openGuard();
  h.NextParagraph();  // the question
  frames(2);
  EXPECT_EQ(h.ParegraphSubTextObject->rect()->sizeDelta(),
            (engine::Vec2{h.OrigianlSubTextWidth, h.OrigianlSubTextHeight}));
  EXPECT_GE(text().bottom(), picture().top());
  EXPECT_FLOAT_EQ(picture().height, h.OrignalPicHight);
}

// The fitter, left to size the width from the height, undid the cap on the next layout pass and a
// very wide picture overflowed the screen (issue 12). The cap is the reference width, or the
// sub-text's column where that is narrower (the window's width less its margins).
TEST_F(Presentation, AVeryWidePictureStaysWithinTheWidthCapAfterFitting) {
  addPicture("P_1_1", 3000, 300);
  addPicture("P_1_2", 512, 384);
  LessonHanderl& h =
      startLesson(lesson({paragraph("TF", "h", {{"wide", "YES"}, {"NULLTEXT", "NO"}})}));
  engine::LayoutRect& rect = *h.ImageContainer->getComponent<engine::LayoutRect>();
  const float cap = std::min(static_cast<float>(h.main_Refrence_width), h.OrigianlSubTextWidth);
  for (int step = 0; step < 2; ++step) {
    SCOPED_TRACE(step);
    frames(2);  // layout passes
    EXPECT_LE(rect.width(), cap);
    if (step == 0) {
      EXPECT_FLOAT_EQ(rect.width(), cap);
      EXPECT_FLOAT_EQ(rect.width() / rect.height(), 10);  // the picture is not distorted
    }
    openGuard();
    h.NextParagraph();
  }
}

TEST_F(Presentation, FullScreenPictureIsPreparedAndShownOnRequest) {
  addPicture("P_1_1");
  LessonHanderl& h = startLesson(lesson({paragraph("NRL", "h", {{"a"}, {"b"}})}));
  EXPECT_FALSE(shown("ImageContainer_FullScreen"));
  EXPECT_EQ(h.ImageContainerComponent_FullScreen->texture, h.ImageContainerComponent->texture);
  h.ImageContainer->getComponent<engine::Button>()->press();
  EXPECT_TRUE(shown("ImageContainer_FullScreen"));
  EXPECT_TRUE(shown("FullScreenBackdrop"));
  find("FullScreenBackdrop")->getComponent<engine::Button>()->press();
  EXPECT_FALSE(shown("ImageContainer_FullScreen"));
  EXPECT_FALSE(shown("FullScreenBackdrop"));
  // A step without picture offers nothing to show.
  openGuard();
  h.NextParagraph();
  h.ShowFullScreenPicture();
  EXPECT_FALSE(shown("ImageContainer_FullScreen"));
}

TEST_F(Presentation, QuestionPanelsByKind) {
  struct Case {
    std::string kind;
    std::string answer;
    std::vector<std::string> panels;
    const char* line;
  } cases[] = {
      {"NRL", "NULLTEXT", {}, nullptr},
      {"TF", "YES", {"TF_Panel"}, "We show ....TF ICON"},
      {"MCQ", "a_SBR_b", {"MCQ_Panel", "ChoiceButton1", "ChoiceButton2"}, "We show ....MCQ ICON"},
      {"MCQ", "IS_IMAGE_SBR_b", {"MCQImgePanel", "ImageChoice1", "ImageChoice2"}, nullptr},
      {"COM", "x", {"CompleteAnsPanel"}, "We show ....COM ICON"},
      {"MCH", "a_SBR_b", {}, nullptr},
      {"TRC", "NULLTEXT", {}, nullptr},
      {"VID", "NULLTEXT", {}, nullptr},
      {"OTHER", "NULLTEXT", {}, nullptr},
  };
  const char* all[] = {"TF_Panel",
                       "MCQ_Panel",
                       "MCQImgePanel",
                       "CompleteAnsPanel",
                       "ChoiceButton1",
                       "ChoiceButton2",
                       "ChoiceButton3",
                       "ImageChoice1",
                       "ImageChoice2",
                       "ImageChoice3",
                       "right_AnswersCaseImageObject",
                       "wrog_AnswersCaseImageObject"};
  // The picture choices of the picture question (one with a missing picture is not asked).
  addPicture("P_1_1_1");
  addPicture("P_1_1_2");
  for (const Case& c : cases) {
    engine::clearTraceHistory();
    startLesson(lesson({paragraph(c.kind, "h", {{"q", c.answer}})}));
    for (const char* name : all) {
      const bool expected = std::find(c.panels.begin(), c.panels.end(), name) != c.panels.end();
      EXPECT_EQ(shown(name), expected) << c.kind << " " << name;
    }
    if (c.line) {
      EXPECT_TRUE(traceContains(c.line)) << c.kind;
    }
    EXPECT_EQ(traceContains("Seted to true------------------"), c.kind == "TF");
  }
}

TEST_F(Presentation, FadeWithoutWidgetWritesItsError) {
  engine::SceneObject bare("Bare");
  UIAnimation::FadeIn(&bare);
  UIAnimation::Fadeout(&bare);
  EXPECT_TRUE(
      traceContains("Error No (Text||RawImage||Image) component found on this game object"));
  EXPECT_TRUE(
      traceContains("Error No (Text||RawImage||Image ) component found on this game object"));
}

}  // namespace
}  // namespace lesson_tests
