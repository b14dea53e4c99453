#include "ebook/Ebook.h"

#include <algorithm>
#include <cctype>
#include <tuple>

#include "EbookFixture.h"
#include "ads/GoogleAdMobController.h"
#include "arabic/ArabicDigits.h"
#include "catalog/iStaticVars.h"
#include "ebook/AudioPlayer.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/Trace.h"
#include "platform/media/AudioSource.h"
#include "platform/media/Picture.h"
#include "platform/text/ArabicShaper.h"
#include "platform/ui/AspectRatioFitter.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/Text.h"
#include "scenes/EbookScene.h"

namespace ebook_tests {
namespace {

using engine::traceContains;

// The counter as it is drawn once laid out: "١ من ١٢٠" in visual order.
std::string shown(int page, int pages) { return text::shapeArabic(arabic::countOf(page, pages)); }

// Compares whole lines, so a longer line holding the same text is not counted. The number lets a
// test tell one request from a repeated one.
int traceCount(const std::string& line) {
  const auto& h = engine::traceHistory();
  return static_cast<int>(std::count(h.begin(), h.end(), line));
}

// The ebook scene of the app over the 120-page fixture book.
class Book : public EbookFixture {
 protected:
  void TearDown() override {
    engine::Canvas::setWindowSize(1280, 720);
    EbookFixture::TearDown();
  }
  Ebook& open(std::function<void(Ebook&)> settings = {}) {
    sceneFrom([&](engine::Scene& scene) {
      scenes::buildEbookScene(scene);
      if (settings) settings(*scene.findComponent<Ebook>());
    });
    book_ = engine::SceneManager::current()->findComponent<Ebook>();
    return *book_;
  }
  // Opened and counted.
  Ebook& counted() {
    open();
    frames(1);
    return *book_;
  }
  std::string counter() const { return book_->CounterText->text(); }
  bool framesShown() const {
    return std::all_of(book_->frames.begin(), book_->frames.end(),
                       [](const auto& f) { return f->object().activeInHierarchy(); });
  }
  bool framesHidden() const {
    return std::none_of(book_->frames.begin(), book_->frames.end(),
                        [](const auto& f) { return f->object().activeInHierarchy(); });
  }
  void type(const std::string& text) { book_->GotoInputField->setText(text); }

  Ebook* book_ = nullptr;
};

TEST_F(Book, TheCounterReadsZeroPagesUntilTheFirstFrameCountsThem) {
  Ebook& b = open();
  EXPECT_TRUE(traceContains("is _windows: True"));
  EXPECT_TRUE(traceContains("Ebook Started successfully"));
  EXPECT_EQ(counter(), shown(1, 0));
  EXPECT_FALSE(iStaticVars::ShowAds);  // no ad can show on the desktop
  EXPECT_NE(b.Portrate_CurrentPageImage->sprite, nullptr);
  EXPECT_FLOAT_EQ(b._AspectRatioFitter->aspectRatio, 40.f / 30.f);
  frames(1);
  EXPECT_TRUE(b.IsCounted);
  EXPECT_EQ(b.totalPagesCounter, 120);
  EXPECT_EQ(counter(), shown(1, 120));
}

// The counter is laid out right to left like every Arabic text of the app: "٣ من ٢٨" reads the
// page first, so drawn from the left the total comes first and "من" is shaped.
TEST_F(Book, TheCounterIsShownRightToLeft) {
  Ebook& b = counted();
  frames(1);
  EXPECT_EQ(counter(), shown(1, 120));
  b.OpenPage(3);
  frames(1);
  EXPECT_EQ(counter(), shown(3, 120));
  EXPECT_TRUE(counter().starts_with("١٢٠ ")) << counter();
  EXPECT_TRUE(counter().ends_with(" ٣")) << counter();
}

TEST_F(Book, ACountdownOfOneOrLessStillCountsThePages) {
  // Starts of 0 and -3 are already at or past the end of the countdown; one that fired only on
  // stepping from 1 to 0 would never count the pages for them.
  for (int start : {1, 0, -3}) {
    Ebook& b = open([start](Ebook& e) { e.CountAter = start; });
    frames(1);
    EXPECT_EQ(b.totalPagesCounter, 120) << start;
    EXPECT_EQ(counter(), shown(1, 120)) << start;
  }
}

TEST_F(Book, TurningStopsAtBothEnds) {
  Ebook& b = counted();
  b.PrevPage();
  // The first argument is the scroll position: 1 turns back and 0 turns forward. Size 0.5 with
  // vertical size 1 passes both thresholds, so here only the end of the book can stop the turn.
  b.DragingCase(1, 0.5f, 1);
  EXPECT_EQ(b.currentPageID, 1);
  b.NextPage();
  // No frame has run since the turn, so the label still holds the plain text. Shaping into visual
  // order shows up after the next frame, which is why shown() is not used here.
  EXPECT_EQ(counter(), arabic::countOf(2, 120));
  b.DragingCase(0, 0.5f, 1);
  EXPECT_EQ(b.currentPageID, 3);
  b.DragingCase(1, 0.5f, 1);
  EXPECT_EQ(b.currentPageID, 2);
  b.OpenPage(120);
  b.NextPage();
  b.DragingCase(0, 0.5f, 1);
  EXPECT_EQ(b.currentPageID, 120);
  EXPECT_EQ(counter(), arabic::countOf(120, 120));
  // Numbers outside the book are clamped, not ignored: 500 opens page 120 and -2 opens page 1.
  b.OpenPage(500);
  EXPECT_EQ(b.currentPageID, 120);
  b.OpenPage(-2);
  EXPECT_EQ(b.currentPageID, 1);
}

// A page button a child can tap always acts: each is offered only where it can.
TEST_F(Book, EachPageButtonIsOfferedOnlyWhereItActs) {
  Ebook& b = counted();
  // Next, previous and go-to.
  using Offered = std::tuple<bool, bool, bool>;
  auto offered = [&] {
    return Offered{b.NextPageButton->interactable(), b.PrevPageButton->interactable(),
                   b.GotoButton->interactable()};
  };
  EXPECT_EQ(offered(), (Offered{true, false, false}));  // the cover, nothing typed
  // An arrow that does not turn is not shown either.
  EXPECT_TRUE(b.NextPageButton->object().activeInHierarchy());
  EXPECT_FALSE(b.PrevPageButton->object().activeInHierarchy());
  b.NextPage();
  EXPECT_TRUE(b.PrevPageButton->object().activeInHierarchy());
  EXPECT_EQ(offered(), (Offered{true, true, false}));
  b.OpenPage(120);
  EXPECT_EQ(offered(), (Offered{false, true, false}));
  EXPECT_FALSE(b.NextPageButton->object().activeInHierarchy());
  b.GotoInputField->setText("5");
  EXPECT_EQ(offered(), (Offered{false, true, true}));
  b.GotoInputField->setText("five");
  EXPECT_FALSE(std::get<2>(offered()));
  b.DragingCase(1, 0.5f, 1);  // a drag turns back from the last page
  EXPECT_EQ(offered(), (Offered{true, true, false}));
}

TEST_F(Book, TheDragThresholdsAreStrict) {
  struct Case {
    float value, size, vsize;
    int page;  // after the drag, from page 5
  };
  // A turn needs a position at the very end (0.01 and 0.5 do nothing), a size below 0.8 and a
  // vertical size above 0.35. So from page 5, size 0.79 at position 0 gives page 6, while 0.8
  // stays on 5; vertical size 0.36 turns and 0.35 does not.
  const Case cases[] = {
      {0, 0.8f, 1, 5},     {0, 0.79f, 1, 6},   {1, 0.79f, 1, 4},    {0, 0.5f, 0.35f, 5},
      {0, 0.5f, 0.36f, 6}, {0.5f, 0.5f, 1, 5}, {0.01f, 0.1f, 1, 5}, {1, 0.8f, 1, 5},
  };
  Ebook& b = counted();
  for (const Case& c : cases) {
    b.OpenPage(5);
    b.DragingCase(c.value, c.size, c.vsize);
    EXPECT_EQ(b.currentPageID, c.page) << c.value << " " << c.size << " " << c.vsize;
  }
}

TEST_F(Book, PullingThePagePastItsEdgeTurnsIt) {
  Ebook& b = counted();
  b.OpenPage(5);
  // Cleared so that the first "Stopped dragging" line found below belongs to this drag.
  engine::clearTraceHistory();
  // Pulled to the right, the view stands at its left end: the next page.
  engine::Input::pressPointer({200, 350});
  frames(1);
  // One frame per 100-pixel step lets the scroll view follow the pointer as a drag; the line is
  // looked for only after the frame that follows the release.
  for (int x = 300; x <= 1200; x += 100) {
    engine::Input::movePointer({static_cast<float>(x), 350});
    frames(1);
  }
  engine::Input::releasePointer({1200, 350});
  frames(1);
  const auto& h = engine::traceHistory();
  auto line = std::find_if(h.begin(), h.end(),
                           [](const std::string& l) { return l.starts_with("Stopped dragging "); });
  ASSERT_NE(line, h.end());
  EXPECT_TRUE(line->starts_with("Stopped dragging PageScrollView @: 0 :--: ")) << *line;
  EXPECT_TRUE(line->ends_with(" V Displace: 1")) << *line;
  EXPECT_EQ(b.currentPageID, 6);
  // A small pull springs back and turns nothing.
  frames(60);
  // The second of frames before this lets the view settle after the long pull, so these 20 pixels
  // are measured from rest.
  engine::Input::pressPointer({640, 350});
  frames(1);
  engine::Input::movePointer({660, 350});
  frames(1);
  engine::Input::releasePointer({660, 350});
  frames(1);
  EXPECT_EQ(b.currentPageID, 6);
}

TEST_F(Book, TypedPageNumbersAreReadAfterTwoSeconds) {
  const std::pair<const char*, int> cases[] = {
      {"0", 1},
      {"-5", 1},
      {"999", 120},
      {"12", 12},
      {" 7 ", 7},
      {"+9", 9},
      {"-2147483648", 1},
      // The digits the page counter shows, and the Persian ones of some keyboards.
      {"١٢", 12},
      {"٣", 3},
      {"۱۵", 15},
      {"1٠", 10},
  };
  Ebook& b = counted();
  for (const auto& [typed, page] : cases) {
    b.OpenPage(50);
    type(typed);
    frames(119);
    EXPECT_EQ(b.currentPageID, 50) << typed;
    frames(1);
    EXPECT_EQ(b.currentPageID, page) << typed;
  }
}

TEST_F(Book, TextThatIsNoPageNumberLeavesThePage) {
  // 200,000 letters typed took 2.35 GB to draw; the field keeps as many as a number can have.
  const std::string longTyping(200000, '9');
  const char* refused[] = {"12a",
                           "123456789012345678901234567890",
                           "2147483648",
                           "1 2",
                           "--1",
                           "٣أ",
                           "0x10",
                           "+",
                           longTyping.c_str()};
  Ebook& b = counted();
  b.OpenPage(30);
  for (const char* typed : refused) {
    engine::clearTraceHistory();
    type(typed);
    EXPECT_LE(b.GotoInputField->text().size(), 11u);
    frames(120);
    EXPECT_TRUE(traceContains("Value Changed")) << typed;
    EXPECT_TRUE(traceContains("Cant Convert to int")) << typed;
    EXPECT_EQ(b.currentPageID, 30) << typed;
  }
  // An empty field does nothing and writes nothing.
  engine::clearTraceHistory();
  type("");
  frames(120);
  EXPECT_FALSE(traceContains("Value Changed"));
  EXPECT_EQ(b.currentPageID, 30);
}

TEST_F(Book, TwoChangesWithinTwoSecondsLoadTheLastNumberTwice) {
  Ebook& b = counted();
  // Each change starts its own wait and neither cancels the other: they begin at frames 0 and 30
  // and end at 120 and 150. The field is read when a wait ends, so "1" is never loaded.
  type("1");
  frames(30);
  type("12");
  frames(90);  // the first change's wait ends: it reads "12"
  EXPECT_EQ(traceCount("Value Changed"), 1);
  EXPECT_EQ(b.currentPageID, 12);
  // Moves away from page 12 so that the second load can be seen.
  b.OpenPage(3);
  frames(30);  // the second change's wait ends: it reads "12" again
  EXPECT_EQ(traceCount("Value Changed"), 2);
  EXPECT_EQ(b.currentPageID, 12);
  // The go button starts the same routine.
  b.OpenPage(3);
  // The text has not changed, so page 12 comes from the "12" still in the field.
  b.ValueChangeCheck();
  frames(120);
  EXPECT_EQ(b.currentPageID, 12);
}

TEST_F(Book, EverySeventhPageAsksForAnInterstitialWhileAdsAreOn) {
  Ebook& b = counted();
  iStaticVars::ShowAds = true;  // the desktop never switches them on
  engine::clearTraceHistory();
  b.OpenPage(6);
  EXPECT_FALSE(traceContains("Loading the interstitial ad."));
  b.NextPage();
  EXPECT_EQ(traceCount("Loading the interstitial ad."), 1);
  // Nothing was loaded, so nothing is shown.
  frames(90);
  EXPECT_FALSE(b.Warnnig_Ads_MSG->activeInHierarchy());
  EXPECT_FALSE(traceContains("Interstitial ad is not ready yet."));
  // Leaving page 7 and coming back asks again; so do 14 and a page typed in.
  b.NextPage();
  b.PrevPage();
  b.OpenPage(14);
  EXPECT_EQ(traceCount("Loading the interstitial ad."), 3);
  // With ads off, nothing is asked.
  iStaticVars::ShowAds = false;
  engine::clearTraceHistory();
  b.OpenPage(21);
  frames(90);
  EXPECT_FALSE(traceContains("Loading the interstitial ad."));
}

TEST_F(Book, ALoadedInterstitialShowsASecondAfterTheWarningOnTheNextSeventhPage) {
  engine::Application::setPlatform(engine::Platform::Android);  // the desktop has no ad units
  Ebook& b = counted();
  GoogleAdMobController& ads = *b.googleAdMobController;
  // Converts the network's start-up time to frames and adds one to get past it before an ad is
  // requested.
  frames(static_cast<int>(ads::SimulatedAdNetwork::initSeconds * 60) + 1);
  b.OpenPage(7);  // a fresh controller holds nothing: this only asks for one
  EXPECT_TRUE(traceContains("Loading the interstitial ad."));
  EXPECT_FALSE(b.Warnnig_Ads_MSG->activeInHierarchy());
  ASSERT_TRUE(framesUntil([&] { return ads.is_intrtstitialAd_Ready(); }));
  // With ads off a loaded ad stays where it is.
  iStaticVars::ShowAds = false;
  b.OpenPage(21);
  // One frame more than the one-second delay, so an ad wrongly started on page 21 would have
  // appeared by now.
  frames(61);
  EXPECT_FALSE(b.Warnnig_Ads_MSG->activeInHierarchy());
  EXPECT_TRUE(ads.is_intrtstitialAd_Ready());
  iStaticVars::ShowAds = true;
  engine::clearTraceHistory();
  b.OpenPage(14);
  EXPECT_TRUE(b.Warnnig_Ads_MSG->activeInHierarchy());
  // The warning appears at once but the ad waits 60 frames: nothing after 59, the request on the
  // next, and the full-screen view one frame later.
  frames(59);
  EXPECT_FALSE(traceContains("Showing interstitial ad."));
  frames(1);
  EXPECT_TRUE(traceContains("Showing interstitial ad."));
  frames(1);
  EXPECT_TRUE(adNetwork_->views().fullScreenShown());
  frames(70);
  EXPECT_FALSE(b.Warnnig_Ads_MSG->activeInHierarchy());  // the warning hides itself
}

TEST_F(Book, TheCoverHasNoFramesAndEveryOtherPageHasThem) {
  Ebook& b = counted();
  // An empty list would satisfy both framesShown() and framesHidden(), so the size is checked
  // first.
  EXPECT_EQ(b.frames.size(), 4u);
  EXPECT_TRUE(framesHidden());
  b.NextPage();
  EXPECT_TRUE(framesShown());
  b.OpenPage(120);
  EXPECT_TRUE(framesShown());
  b.OpenPage(1);
  EXPECT_TRUE(framesHidden());
}

TEST_F(Book, APageSoundPlaysWithThePlayersControlsAndAPageWithoutOneHidesThem) {
  Ebook& b = counted();
  AudioPlayer& player = *b._AudioPlayer;
  EXPECT_FALSE(player.ContorllerCopntainer->activeInHierarchy());
  b.OpenPage(3);
  EXPECT_TRUE(player.ContorllerCopntainer->activeInHierarchy());
  EXPECT_TRUE(player.TitlePanel->activeInHierarchy());
  EXPECT_TRUE(player.auidoSource->isPlaying());
  EXPECT_EQ(player.PlayListPathes, std::vector<std::string>{"ebook0/sounds/s_3"});
  EXPECT_EQ(player.SoundNameLable->text(), "Sound");
  // The existence test leaves no sound data behind; the player holds its own copy.
  EXPECT_NE(player.CurrentAudioclip, nullptr);
  frames(10);
  // Page 4 has no sound, so turning to it must stop the one still playing from page 3 as well as
  // hide the controls.
  b.NextPage();
  EXPECT_FALSE(player.auidoSource->isPlaying());
  EXPECT_FALSE(player.ContorllerCopntainer->activeInHierarchy());
  // The next page's sound replaces a sound that still plays.
  b.OpenPage(3);
  frames(5);
  b.OpenPage(8);
  // The list holds page 8's path alone: a new page sound replaces the playlist instead of being
  // added to it.
  EXPECT_EQ(player.PlayListPathes, std::vector<std::string>{"ebook0/sounds/s_8"});
  EXPECT_TRUE(player.auidoSource->isPlaying());
}

// Counting the pages in the first frame stops the player; the page shown then plays its sound
// again, so the book's first page is heard. The app's own book, whose cover has a sound.
TEST_F(Book, TheFirstPagesSoundPlaysOnceThePagesAreCounted) {
  engine::Resources::setRoot(HUROOF_SOURCE_DIR "/assets");
  Ebook& b = open();
  frames(1);
  ASSERT_TRUE(b.IsCounted);
  AudioPlayer& player = *b._AudioPlayer;
  EXPECT_EQ(player.PlayListPathes, std::vector<std::string>{"ebook0/sounds/s_1"});
  frames(30);
  EXPECT_TRUE(player.auidoSource->isPlaying());
  EXPECT_TRUE(player.ContorllerCopntainer->activeInHierarchy());
}

// The book's controls speak to a child who cannot read: the way back and the page turners show
// arrows drawn as pictures (a text arrow ">" is turned round by the bidi of the Arabic screen, and
// both the way back and the previous page read ">"), and the player shows a speaker where the
// sound's name, "Sound", would be English. The name stays in the player's label, unseen.
TEST_F(Book, ItsControlsShowPicturesAndNoLatinText) {
  engine::Resources::setRoot(HUROOF_SOURCE_DIR "/assets");
  Ebook& b = counted();
  b.OpenPage(3);
  frames(1);
  const struct {
    const char* control;
    const char* picture;
  } cases[] = {{"BackToMainBTN", "icons/Previous"},
               {"PrevPageBTN", "icons/Previous"},
               {"NextPageBTN", "icons/Next"},
               {"TitlePanel", "icons/Speaker"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.control);
    engine::SceneObject* control = engine::SceneManager::current()->find(c.control);
    ASSERT_TRUE(control && control->activeInHierarchy());
    const engine::TextureRef wanted = engine::loadPicture(c.picture);
    ASSERT_TRUE(wanted);
    std::vector<const engine::SceneObject*> all{control};
    bool shown = false;
    for (std::size_t i = 0; i < all.size(); ++i) {
      for (const auto& child : all[i]->children()) all.push_back(child.get());
      const auto* image = all[i]->getComponent<engine::Image>();
      shown |= all[i]->activeInHierarchy() && image && image->sprite &&
               image->sprite->pixels == wanted->pixels;
    }
    EXPECT_TRUE(shown);
  }
  EXPECT_EQ(b._AudioPlayer->SoundNameLable->text(), "Sound");
  // No text the book shows has a Latin letter or a text arrow.
  std::vector<const engine::SceneObject*> all{engine::SceneManager::current()->find("Canvas")};
  for (std::size_t i = 0; i < all.size(); ++i) {
    for (const auto& child : all[i]->children()) all.push_back(child.get());
    const auto* text = all[i]->getComponent<engine::Text>();
    if (!text || !all[i]->activeInHierarchy()) continue;
    const std::string& t = text->text();
    EXPECT_FALSE(std::any_of(t.begin(), t.end(),
                             [](char ch) {
                               return std::isalpha(static_cast<unsigned char>(ch)) || ch == '<' ||
                                      ch == '>';
                             }))
        << all[i]->name() << ": " << t;
  }
}

// The page takes a good part of the window at every size: in a landscape window the player's
// controls stand in one row under it, where two rows left the page 14 % of a 2400 x 1080 window.
// Nothing the child taps covers the page or another control.
TEST_F(Book, ThePageUsesTheWindowClearOfTheControls) {
  Ebook& b = counted();
  b.OpenPage(3);
  auto window = [](const char* name) {
    engine::SceneObject* o = engine::SceneManager::current()->find(name);
    EXPECT_TRUE(o && o->activeInHierarchy()) << name;
    return engine::Canvas::of(*o)->rectToWindow(o->getComponent<engine::LayoutRect>()->worldRect());
  };
  auto apart = [](const engine::Rect& a, const engine::Rect& c) {
    return a.x + a.width <= c.x + 0.5f || c.x + c.width <= a.x + 0.5f ||
           a.y + a.height <= c.y + 0.5f || c.y + c.height <= a.y + 0.5f;
  };
  const char* controls[] = {"BackToMainBTN", "CounterText", "GotoInputField", "GotoBTN",
                            "NextPageBTN",   "PrevPageBTN", "IsAutoPlay",     "SoundIcon",
                            "TimeSlider",    "PrevBTN",     "PauseBTN",       "StopBTN",
                            "ReapetBTN",     "NextBTN"};
  for (auto [w, h] :
       {std::pair{720, 1280}, std::pair{1280, 720}, std::pair{2400, 1080}, std::pair{1080, 2400}}) {
    SCOPED_TRACE(testing::Message() << w << "x" << h);
    engine::Canvas::setWindowSize(w, h);
    frames(2);
    const engine::Rect page = window("Portrate_CurrentPageImage");
    EXPECT_GE(page.width * page.height / (static_cast<float>(w) * h), 0.2f);
    for (std::size_t i = 0; i < std::size(controls); ++i) {
      const engine::Rect r = window(controls[i]);
      EXPECT_TRUE(apart(page, r)) << controls[i];
      EXPECT_TRUE(r.x >= -0.5f && r.y >= -0.5f && r.x + r.width <= w + 0.5f &&
                  r.y + r.height <= h + 0.5f)
          << controls[i];
      for (std::size_t j = 0; j < i; ++j)
        EXPECT_TRUE(apart(r, window(controls[j]))) << controls[i] << " " << controls[j];
    }
  }
}

TEST_F(Book, AMissingPageLeavesABlankPageThatStillTurns) {
  Ebook& b = open([](Ebook& e) { e.AllDataFolderName = "nobook"; });
  EXPECT_TRUE(traceContains("Page picture not found: nobook/pages/p_1"));
  EXPECT_EQ(b.Portrate_CurrentPageImage->sprite, nullptr);
  frames(1);
  EXPECT_EQ(counter(), shown(1, 0));
  b.NextPage();
  b.OpenPage(7);  // before any page exists, page 1 stays the one shown
  EXPECT_EQ(b.currentPageID, 1);
  // Page 7 would normally ask for an ad; since the request to open it is dropped, no ad is asked
  // for either.
  EXPECT_FALSE(traceContains("Loading the interstitial ad."));
}

TEST_F(Book, TheContainersFollowTheWindowOnPhonesOnly) {
  Ebook& desk = counted();
  auto* next =
      engine::SceneManager::current()->find("NextPageBTN")->getComponent<engine::LayoutRect>();
  // On the desktop the portrait container stays on for both window shapes, and only the page
  // turners move.
  for (auto [w, h] : {std::pair{720, 1280}, std::pair{1280, 720}}) {
    engine::Canvas::setWindowSize(w, h);
    frames(1);
    EXPECT_TRUE(desk.Contaner_Portrate_CurrentPageImage->activeInHierarchy());
    EXPECT_FALSE(desk.Contaner_LandSceap_CurrentPageImage->activeInHierarchy());
    // The page turners stand under the page in a portrait window, beside it in a landscape one.
    EXPECT_EQ(next->anchorMin.y, w < h ? 0.f : 0.5f) << w << "x" << h;
  }
  // The platform must be set before the book is opened, since the screen reads it while starting.
  engine::Application::setPlatform(engine::Platform::Android);
  Ebook& phone = open();
  EXPECT_TRUE(traceContains("is _windows: False"));
  EXPECT_EQ(phone._AspectRatioFitter->aspectMode, engine::AspectRatioFitter::AspectMode::None);
  engine::Canvas::setWindowSize(720, 1280);
  frames(1);
  EXPECT_TRUE(phone._portrate);
  EXPECT_TRUE(phone.Contaner_Portrate_CurrentPageImage->activeInHierarchy());
  EXPECT_FALSE(phone.Contaner_LandSceap_CurrentPageImage->activeInHierarchy());
  engine::Canvas::setWindowSize(1280, 720);
  frames(1);
  EXPECT_FALSE(phone._portrate);
  EXPECT_FALSE(phone.Contaner_Portrate_CurrentPageImage->activeInHierarchy());
  EXPECT_TRUE(phone.Contaner_LandSceap_CurrentPageImage->activeInHierarchy());
}

}  // namespace
}  // namespace ebook_tests
