// The small components of the scenes: self-hiding objects, objects made on demand, the file test,
// the margin setters, orientation and the scene controls.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "app/Bindings.h"
#include "platform/engine/Input.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Screen.h"
#include "platform/store/DataFolder.h"
#include "platform/store/Templates.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRect.h"
#include "shell/AutoHiddenUI.h"
#include "shell/FileExistence.h"
#include "shell/HideAfter.h"
#include "shell/InstantiateResources.h"
#include "shell/Pulse.h"
#include "shell/SceneControls.h"
#include "shell/ScreenSettings.h"
#include "shell/ShellFixture.h"

namespace {

using engine::SceneObject;
using engine::traceContains;

// Adds one scene builder to the shell fixture. Each call registers and loads a scene anew, so the
// tests take a fresh panel reference after it and do not go on using one from an earlier scene.
class ScreenUtilitiesTest : public testing_support::ShellFixture {
 protected:
  // A canvas-less scene with one stretched panel under a 1000 x 500 parent.
  SceneObject& startPanelScene(std::function<void(SceneObject&)> add = {}) {
    // The builder is handed on to the scene registry, so it holds its own copy of `add` rather
    // than a reference to a parameter of this call.
    engine::Scene& scene = sceneFrom([add](engine::Scene& s) {
      SceneObject& parent = s.root().addChild("Parent");
      auto& rect = parent.addComponent<engine::LayoutRect>();
      // With both anchors on the same point the offsets alone give the rectangle: 1000 - 0 wide
      // and 500 - 0 high, whatever the size of the window.
      rect.anchorMin = rect.anchorMax = {0, 0};
      rect.offsetMin = {0, 0};
      rect.offsetMax = {1000, 500};
      SceneObject& panel = parent.addChild("Panel");
      // The rectangle exists and is stretched before `add` runs, so a test's callback can fetch
      // it, place it differently or hand it to a component.
      panel.addComponent<engine::LayoutRect>().stretch();
      if (add) add(panel);
    });
    // Loading has already run the components' start-up work. Several tests rely on this and check
    // its effects without running a frame.
    return *scene.find("Panel");
  }
};

// Time advances 60 frames a second, so two seconds are 120 frames, and the checks at 118 and 122
// frames bracket the moment of hiding. In the second case the object is still shown 60 + 118 = 178
// frames after the first call, which holds only if the second ShowObject starts the delay again.
TEST_F(ScreenUtilitiesTest, HideAfterHidesTwoSecondsAfterTheLatestShow) {
  // Each case: frames between the first and a second ShowObject (0: none), then the frames
  // after the latest call for which the object is still shown.
  struct Case {
    int secondCallAfter;
  };
  for (Case c : {Case{0}, Case{60}}) {
    SCOPED_TRACE(c.secondCallAfter);
    SceneObject& panel = startPanelScene([](SceneObject& o) {
      o.addComponent<HideAfter>();
      o.setActive(false);
    });
    auto& hideAfter = *panel.getComponent<HideAfter>();
    EXPECT_FLOAT_EQ(hideAfter.timer, 2);
    frames(30);  // hidden, so nothing counts
    EXPECT_FALSE(panel.activeSelf());

    hideAfter.ShowObject();
    if (c.secondCallAfter) {
      frames(c.secondCallAfter);
      ASSERT_TRUE(panel.activeSelf());
      hideAfter.ShowObject();
    }
    frames(118);
    EXPECT_TRUE(panel.activeSelf());
    frames(4);
    EXPECT_FALSE(panel.activeSelf());
    // After the hide the field holds the full two seconds again, as it did before the first show.
    EXPECT_FLOAT_EQ(hideAfter.timer, 2);
  }
}

// A finger on a phone, the mouse button in a desktop window: either keeps the controls up.
TEST_F(ScreenUtilitiesTest, AutoHiddenUIStaysWhileTouchedAndHidesFiveSecondsAfter) {
  struct Case {
    const char* name;
    std::function<void()> down, up;
  };
  const engine::Point at{20, 20};
  const Case cases[] = {
      {"a finger", [] { engine::Input::setTouchCount(1); },
       [] { engine::Input::setTouchCount(0); }},
      {"the mouse button", [at] { engine::Input::pressPointer(at); },
       [at] { engine::Input::releasePointer(at); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject& panel = startPanelScene();
    // The controls are a child and the component sits on the panel, so hiding the controls leaves
    // the component's own object active and able to bring them back.
    SceneObject& controls = panel.addChild("Controls");
    auto& autoHidden = panel.addComponent<AutoHiddenUI>();
    autoHidden.uiSystem = &controls;
    // The delay is 5 x 60 = 300 frames. With no input, 400 frames are enough for the controls to
    // have gone, so that the press below has something to bring back.
    frames(400);
    ASSERT_FALSE(controls.activeSelf());

    c.down();
    frames(600);  // ten seconds held
    EXPECT_TRUE(controls.activeSelf());

    c.up();
    // The delay counts from the release, not from the press: shown after 299 frames, hidden after
    // 301.
    frames(299);
    EXPECT_TRUE(controls.activeSelf());
    frames(2);
    EXPECT_FALSE(controls.activeSelf());

    // A touch brings them back at once; a force-show too, for five seconds more.
    c.down();
    frames(1);
    EXPECT_TRUE(controls.activeSelf());
    c.up();
    // 200 of the 300 frames are used up before the forced show. Without a new start the controls
    // would go 100 frames later; they have to last 1 + 298 = 299 frames and be gone by 302.
    frames(200);
    autoHidden.ForceShowControll();
    frames(1);
    EXPECT_TRUE(controls.activeSelf());
    // The flag is a request for one showing: the frame that acts on it clears it, or the controls
    // would be held up for good.
    EXPECT_FALSE(autoHidden.ForceShow);
    frames(298);
    EXPECT_TRUE(controls.activeSelf());
    frames(3);
    EXPECT_FALSE(controls.activeSelf());
  }
}

// The video view is hidden between lessons while its controls' hide is pending, or done: the
// next showing brings the controls back for the whole delay.
TEST_F(ScreenUtilitiesTest, AutoHiddenUIGivesEachShowingOfItsViewTheWholeDelay) {
  // 200 frames leave the hide pending and 400 are past it, so the view is switched off once with
  // its controls shown and once with them hidden.
  for (int shownFor : {200, 400}) {
    SCOPED_TRACE(shownFor);
    SceneObject& panel = startPanelScene();
    SceneObject& view = panel.addChild("View");
    SceneObject& controls = view.addChild("Controls");
    // The component is on the panel, outside the view that gets switched off, so its own object
    // remains active while the view is hidden.
    panel.addComponent<AutoHiddenUI>().uiSystem = &controls;
    frames(shownFor);
    ASSERT_EQ(controls.activeSelf(), shownFor < 300);
    view.setActive(false);
    // Longer than the whole delay, so time counted while the view was away would show up as
    // controls that are missing or leave early. After the view returns they must last 1 + 297 =
    // 298 frames and be gone by 302.
    frames(600);
    view.setActive(true);
    frames(1);
    EXPECT_TRUE(controls.activeSelf());
    frames(297);
    EXPECT_TRUE(controls.activeSelf());
    frames(4);
    EXPECT_FALSE(controls.activeSelf());
  }
}

// A pulse draws the eye by colour alone: the widget's rectangle, which takes the finger, stays.
TEST_F(ScreenUtilitiesTest, PulseSwingsTheColourInPlaceAndRestsInItsOwn) {
  // The red channel is followed below because it has a wide way to go, from 46 / 255 = 0.18 to 1.
  const engine::Color own = engine::Color::fromBytes(46, 188, 142);
  const engine::Color peak{1, 1, 1, 1};
  SceneObject& panel = startPanelScene([&](SceneObject& o) {
    o.addComponent<engine::Image>().color = own;
    o.addComponent<Pulse>().peak = peak;
  });
  auto& image = *panel.getComponent<engine::Image>();
  auto& pulse = *panel.getComponent<Pulse>();
  const engine::Rect place = panel.getComponent<engine::LayoutRect>()->worldRect();
  frames(60);
  EXPECT_EQ(image.color, own);  // at rest

  pulse.running = true;
  // Both start at the opposite end of the range, so the first sample replaces them.
  float lightest = 0, darkest = 1;
  // Covering more than one period makes the samples pass both ends of the swing, at whatever point
  // of it the pulse begins.
  for (int i = 0; i < 60 * Pulse::PeriodSeconds + 10; ++i) {  // a period and a little more
    frames(1);
    // The small allowance is for rounding when the two colours are mixed; beyond it the colour may
    // not leave the span between its own and the peak.
    EXPECT_GE(image.color.r, own.r - 1e-6f);
    EXPECT_LE(image.color.r, peak.r + 1e-6f);
    lightest = std::max(lightest, image.color.r);
    darkest = std::min(darkest, image.color.r);
    EXPECT_EQ(panel.getComponent<engine::LayoutRect>()->worldRect(), place);
  }
  // Frames sample the swing in steps and can miss its exact ends, hence the wider tolerance here.
  EXPECT_NEAR(darkest, own.r, 0.01f);
  EXPECT_NEAR(lightest, peak.r, 0.01f);

  pulse.running = false;
  // One frame after stopping the colour is exactly its own again, not merely close to it or frozen
  // in mid-swing.
  frames(1);
  EXPECT_EQ(image.color, own);
}

// The component can take its template from a field or load it by PrefAppPath and PrefAppName
// joined, "Tests/" + "Badge". Either way it holds at most one object: a second InstantiateObj
// keeps the first and only traces a message, and DestroyObj makes room for another.
TEST_F(ScreenUtilitiesTest, InstantiateResourcesMakesOneObjectAtATime) {
  engine::Templates::registerTemplate("Tests/Badge", [] {
    // The child shows that the made object brings the template's tree with it, not just its top
    // object.
    auto o = std::make_shared<SceneObject>("Badge");
    o->addChild("Star");
    return o;
  });
  struct Case {
    const char* name;
    bool fromField;
  };
  for (Case c : {Case{"from the field", true}, Case{"from the resources", false}}) {
    SCOPED_TRACE(c.name);
    SceneObject& panel = startPanelScene();
    auto& maker = panel.addComponent<InstantiateResources>();
    maker.parentObject = &panel;
    if (c.fromField)
      maker.PrefAppGammeObject = engine::Templates::load("Tests/Badge");
    else {
      maker.PrefAppPath = "Tests/";
      maker.PrefAppName = "Badge";
    }
    // Both cases use the same component messages, so the history is emptied to keep one case from
    // passing on the lines of the other.
    engine::clearTraceHistory();
    maker.InstantiateObj();
    SceneObject* first = maker.IGammeObject;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->parent(), &panel);
    EXPECT_EQ(first->child(0).name(), "Star");
    maker.InstantiateObj();
    EXPECT_EQ(maker.IGammeObject, first);
    EXPECT_EQ(panel.childCount(), 1u);
    EXPECT_TRUE(traceContains(std::string("You already Istantiate: ") + maker.PrefAppPath +
                              maker.PrefAppName));

    // The child leaves the panel at once, but the object is freed only by the next frame. Running
    // that frame first lets the second DestroyObj meet an object that is really gone, which it
    // must report and not touch.
    maker.DestroyObj();
    EXPECT_EQ(panel.childCount(), 0u);
    frames(1);  // the destroyed object is freed
    maker.DestroyObj();
    EXPECT_TRUE(traceContains(std::string("You dont Istantiate: ") + maker.PrefAppPath +
                              maker.PrefAppName));
    // Making an object works again after a destroy, so the pointer to the freed one does not count
    // as an object already made.
    maker.InstantiateObj();
    ASSERT_NE(maker.IGammeObject, nullptr);
    EXPECT_EQ(panel.childCount(), 1u);
  }

  // A name with no template leaves the pointer null and traces the joined path instead of failing
  // the program.
  SceneObject& panel = startPanelScene();
  auto& maker = panel.addComponent<InstantiateResources>();
  maker.parentObject = &panel;
  maker.PrefAppPath = "Tests/";
  maker.PrefAppName = "NoSuchTemplate";
  maker.InstantiateObj();
  EXPECT_EQ(maker.IGammeObject, nullptr);
  EXPECT_TRUE(traceContains("WARINING WE CAN'T ISTANTIATE: Tests/NoSuchTemplate"));
}

TEST_F(ScreenUtilitiesTest, LessonButtonsComeFromTheirPackagedTemplate) {
  MainHandeler& main = startMain();
  // The prefab is compared with a load of the same path, which shows that the main scene took its
  // button from that template.
  EXPECT_EQ(main.LessonBTNPrefApp, engine::Templates::load(scenes::LessonButtonTemplatePath));
  EXPECT_EQ(main.LessonBTNPanel->childCount(), 14u);
}

// SearchIN selects the folder: 0 is the resource root, 1 the persistent data folder, 2
// StreamingAssets under the root. Another number finds nothing and traces an empty path, even for
// a name that exists in the data folder.
TEST_F(ScreenUtilitiesTest, IsFileFoundLooksInTheNamedFolder) {
  auto data = testing_support::makeTempDir("huroof-data-");
  // The data folder is a setting shared by the whole process, so the former path is kept and put
  // back at the end.
  auto saved = engine::DataFolder::path();
  engine::DataFolder::setPath(data);
  ASSERT_TRUE(engine::DataFolder::write("u1l3.txt", "a\n"));
  addResource("StreamingAssets/book.txt", "b");

  struct Case {
    int SearchIN;
    std::string filename;
    std::string path;
    bool found;
  };
  for (const Case& c : {Case{0, "AppData/none.txt", (root_ / "AppData/none.txt").string(), false},
                        Case{1, "u1l3.txt", (data / "u1l3.txt").string(), true},
                        Case{2, "book.txt", (root_ / "StreamingAssets/book.txt").string(), true},
                        Case{3, "u1l3.txt", "", false}, Case{-1, "u1l3.txt", "", false}}) {
    // The cases 3 and -1 expect the same line; without clearing, the second would pass on what the
    // first had traced.
    engine::clearTraceHistory();
    EXPECT_EQ(FileExistence::IsFileFound(c.filename, c.SearchIN), c.found) << c.SearchIN;
    EXPECT_TRUE(traceContains("------------------> Check File Existence: " + c.path +
                              " Case is: " + (c.found ? "True" : "False")))
        << c.SearchIN;
  }
  engine::DataFolder::setPath(saved);
  std::filesystem::remove_all(data);
}

TEST_F(ScreenUtilitiesTest, MarginSettersThroughTheirBoundNames) {
  // Bindings belong to the process rather than to a fixture, so an earlier test may have
  // registered them already.
  if (!engine::Registry::find("RectTransformExtensions")) app::registerBindings();
  SceneObject& panel = startPanelScene();
  auto& rect = *panel.getComponent<engine::LayoutRect>();
  // These are the expected edges of the panel in the world, not its margins. A margin of 20 moves
  // the right edge to 1000 - 20 = 980 and the top to 500 - 20 = 480, since y grows upwards.
  struct Case {
    const char* op;
    float left, bottom, right, top;
  };
  for (Case c : {Case{"SetRight", 0, 0, 980, 500}, Case{"SetLeft", 20, 0, 1000, 500},
                 Case{"SetTop", 0, 0, 1000, 480}, Case{"SetBottom", 0, 20, 1000, 500}}) {
    // Takes back the margin of the case before; otherwise SetLeft would still find the right edge
    // at 980.
    rect.stretch();
    // Arguments arrive as text, the object's name first and then the margin. An empty error means
    // the call succeeded.
    std::vector<std::string> args{"Panel", "20"};
    EXPECT_EQ(engine::Registry::call(std::string("RectTransformExtensions.") + c.op, args).error(),
              "");
    engine::Rect r = rect.worldRect();
    EXPECT_FLOAT_EQ(r.x, c.left) << c.op;
    EXPECT_FLOAT_EQ(r.y, c.bottom) << c.op;
    EXPECT_FLOAT_EQ(r.x + r.width, c.right) << c.op;
    EXPECT_FLOAT_EQ(r.y + r.height, c.top) << c.op;
  }
  std::vector<std::string> args{"NoSuchPanel", "20"};
  // An object that is not in the scene comes back as an error to the caller.
  EXPECT_NE(engine::Registry::call("RectTransformExtensions.SetRight", args).error(), "");
}

TEST_F(ScreenUtilitiesTest, ItoolsStretchesItsPanelOverTheParent) {
  SceneObject& panel = startPanelScene([](SceneObject& o) {
    auto& rect = *o.getComponent<engine::LayoutRect>();
    // The panel starts with anchors, pivot and size that all differ from the expected ones, so no
    // check below can pass unless Itools has changed the rectangle.
    rect.place({0, 1}, {100, 40}, {10, -10});
    rect.pivot = {0, 1};
    o.addComponent<Itools>().rt = &rect;
  });
  auto& rect = *panel.getComponent<engine::LayoutRect>();
  EXPECT_EQ(rect.anchorMin, (engine::Vec2{0, 0}));
  EXPECT_EQ(rect.anchorMax, (engine::Vec2{1, 1}));
  EXPECT_EQ(rect.pivot, (engine::Vec2{0.5f, 0.5f}));
  EXPECT_FLOAT_EQ(rect.worldRect().width, 1000);
  EXPECT_FLOAT_EQ(rect.worldRect().height, 500);
}

TEST_F(ScreenUtilitiesTest, OrientationGivesTheWindowItsShape) {
  // One step of a sequence, not a case on its own: it starts from the window the step before left,
  // so the steps cannot be reordered.
  struct Case {
    std::function<void()> set;
    int width, height;
  };
  // The user (or the device) turns the window while it rotates freely.
  auto upright = [this] { backend_->resizeWindow(720, 1280, false); };
  // From a 1280 x 720 window, in this order: automatic rotation gives back the shape the window
  // had before a fixed orientation turned it.
  for (const Case& c : {Case{OrientationModify::Portrait, 720, 1280},
                        Case{OrientationModify::AutoRotation, 1280, 720},
                        Case{OrientationModify::LandscapeLeft, 1280, 720},
                        Case{OrientationModify::LandscapeLeft, 1280, 720},
                        Case{OrientationModify::AutoRotation, 1280, 720}, Case{upright, 720, 1280},
                        Case{OrientationModify::LandscapeLeft, 1280, 720},
                        Case{OrientationModify::Portrait, 720, 1280},
                        Case{OrientationModify::LandscapeLeft, 1280, 720},
                        Case{OrientationModify::AutoRotation, 720, 1280},
                        Case{OrientationModify::AutoRotation, 720, 1280},
                        Case{OrientationModify::LandscapeLeft, 1280, 720}}) {
    // For example, after `upright` the free shape is 720 x 1280. LandscapeLeft, Portrait and
    // LandscapeLeft turn the window in between, yet AutoRotation returns to 720 x 1280 and not to
    // the last fixed shape.
    c.set();
    EXPECT_EQ(backend_->windowWidth(), c.width);
    EXPECT_EQ(backend_->windowHeight(), c.height);
  }
  // A window the user turns keeps the locked shape; with automatic rotation it keeps the user's.
  EXPECT_EQ(engine::Screen::shapeFor({600, 900}), (engine::WindowSize{900, 600}));
  // The steps ended in landscape, hence 600 x 900 became 900 x 600 just above; with rotation free
  // the same size passes unchanged.
  OrientationModify::AutoRotation();
  EXPECT_EQ(engine::Screen::shapeFor({600, 900}), (engine::WindowSize{600, 900}));

  // This scene locks the orientation and the next one frees it, so neither check can pass on the
  // value left by what ran before.
  startPanelScene([](SceneObject& o) { o.addComponent<orientationLandscapeLeft>(); });
  EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::LandscapeLeft);
  startPanelScene([](SceneObject& o) {
    o.addComponent<orientationAuto>();
    o.addComponent<ScreenDim>();
    // The size is set while the scene is being built, because the component applies it during
    // loading: the checks below run no frame.
    auto& resolution = o.addComponent<DisplayChangeResi>();
    resolution.width = 1024;
    resolution.hieght = 768;
  });
  EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::AutoRotation);
  EXPECT_TRUE(engine::Screen::neverSleep());
  EXPECT_TRUE(traceContains("Ris Changed"));
  EXPECT_EQ(backend_->windowWidth(), 1024);
  EXPECT_EQ(backend_->windowHeight(), 768);
}

TEST_F(ScreenUtilitiesTest, SceneControls) {
  // closeApp: hidden from the start on iOS; elsewhere it quits.
  struct Case {
    engine::Platform platform;
    bool shown;
  };
  for (Case c : {Case{engine::Platform::IPhone, false}, Case{engine::Platform::Android, true}}) {
    // The platform is set before the scene loads, as closeApp decides on its visibility then.
    engine::Application::setPlatform(c.platform);
    SceneObject& panel = startPanelScene([](SceneObject& o) { o.addComponent<closeApp>(); });
    EXPECT_EQ(panel.activeSelf(), c.shown);
  }
  // The Android scene, the last of the loop, is still current. CloseApp leaves a request that can
  // be read and does not end the process, so the test goes on.
  engine::SceneManager::current()->findComponent<closeApp>()->CloseApp();
  EXPECT_TRUE(engine::Application::quitRequested());

  // backtoMain: the trace, automatic rotation back to the window's own shape, then the scene.
  engine::SceneManager::registerScene("Main", scenes::buildMainScene);
  // Rotation must be free when the window is resized, so that 720 x 1280 becomes its own shape.
  // LandscapeLeft then turns it, and a width of 720 later proves that the shape was restored.
  OrientationModify::AutoRotation();
  backend_->resizeWindow(720, 1280, false);
  OrientationModify::LandscapeLeft();
  SceneObject& panel = startPanelScene([](SceneObject& o) {
    o.addComponent<backtoMain>();
    o.addComponent<Open_Scene>();
    o.addComponent<OpenOURL>();
  });
  panel.getComponent<backtoMain>()->load_Main_Scene();
  EXPECT_TRUE(traceContains("Back to main............."));
  EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::AutoRotation);
  EXPECT_EQ(backend_->windowWidth(), 720);
  // The orientation changes within the call, but the new scene is looked for only after a frame
  // has run.
  frames(1);
  EXPECT_EQ(engine::SceneManager::current()->name(), "Main");

  // Main is current by now, so another scene has to replace it before OpenScene("Main") can prove
  // anything.
  SceneObject& again = startPanelScene([](SceneObject& o) {
    o.addComponent<Open_Scene>();
    o.addComponent<OpenOURL>();
  });
  again.getComponent<Open_Scene>()->OpenScene("Main");
  frames(1);
  EXPECT_EQ(engine::SceneManager::current()->name(), "Main");

  // Headless, an address to open is written to the trace log; only http and https are opened.
  SceneObject& opener = startPanelScene([](SceneObject& o) { o.addComponent<OpenOURL>(); });
  opener.getComponent<OpenOURL>()->GoOpenOURL("https://example.org/letters");
  EXPECT_TRUE(traceContains("Open URL: https://example.org/letters"));
  // Without this the line of the accepted address would still be in the history and fail the check
  // below.
  engine::clearTraceHistory();
  opener.getComponent<OpenOURL>()->GoOpenOURL("file:///etc/passwd");
  for (const auto& line : engine::traceHistory()) EXPECT_FALSE(line.starts_with("Open URL: "));
}

// Two seconds are 120 frames: the message is still up after 110 and gone after 125.
TEST_F(ScreenUtilitiesTest, AdWarningHidesItselfAfterTwoSeconds) {
  engine::Application::setPlatform(engine::Platform::Android);  // where ads have their units
  MainHandeler& main = startMain();
  iStaticVars::ShowAds = true;
  tapLesson(main, 0);
  EXPECT_TRUE(shown("Warnnig_Ads_MSG"));
  frames(110);
  EXPECT_TRUE(shown("Warnnig_Ads_MSG"));
  frames(15);
  EXPECT_FALSE(shown("Warnnig_Ads_MSG"));
}

}  // namespace
