/*
 * Shows a book one numbered picture at a time, with the sound, counter, arrows and ad rule of each
 * page. Arrows, drags, typed numbers and OpenPage() keep currentPageID within the book and then
 * call LoadPage(), which refreshes the rest from that number. The first update() counts the pages;
 * until then totalPagesCounter holds the value the component started with. _windows, set in
 * start() ahead of the layout calls, chooses between one fixed container and two that are swapped
 * by the window's shape.
 */
#include "ebook/Ebook.h"

#include <cctype>
#include <charconv>
#include <limits>

#include "ads/AdsCanShow.h"
#include "ads/GoogleAdMobController.h"
#include "arabic/ArabicDigits.h"
#include "catalog/iStaticVars.h"
#include "ebook/AudioPlayer.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Trace.h"
#include "platform/media/AudioClip.h"
#include "platform/media/Picture.h"
#include "platform/store/Resources.h"
#include "platform/ui/AspectRatioFitter.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

using engine::cat;
using engine::trace;

// Takes one whole number with blanks around it and at most one sign: " +12 " gives 12, while
// "12a", "" and "3000000000" give nothing. The result may be zero or negative; clampToBook()
// brings it into the book.
std::optional<int> parsePageNumber(std::string_view typed) {
  // The counter shows Arabic-Indic digits, so a child copies those.
  const std::string western = arabic::westernDigits(typed);
  // Only a view, so the converted string needs a name of its own to outlive it.
  std::string_view text = western;
  // isspace() is undefined for negative values, which the bytes of non-ASCII text can be where
  // char is signed; hence the cast.
  auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // A digit must follow the sign. Without this check "+-5" would pass, because from_chars()
  // accepts a minus itself.
  if (text.empty() || !std::isdigit(static_cast<unsigned char>(text.front()))) return std::nullopt;
  // Read as a wider number first so that the sign can be applied and the int's bounds checked,
  // INT_MIN included.
  long long value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Fails on a number too long even for the wider type, and on anything left over after the
  // digits.
  if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  if (negative) value = -value;
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
    return std::nullopt;
  return static_cast<int>(value);
}

void Ebook::start() {
  engine::Screen::setOrientation(engine::ScreenOrientation::AutoRotation);
  const engine::Platform platform = engine::Application::platform();
  // True on every platform other than Android and iPhone, not on Windows alone. The two layout
  // calls below depend on it.
  _windows = platform != engine::Platform::Android && platform != engine::Platform::IPhone;
  trace(cat("is _windows: ", _windows));
  firstTimeHide();
  changeWindowsLayOut();
  trace("Ebook Started successfully");
  currentPageID = 1;
  LoadPage();
  if (GotoInputField)
    GotoInputField->onValueChanged.addListener(this, [this](const std::string&) {
      // The go button follows each keystroke at once, while the page itself turns only after the
      // routine's wait.
      UpdatePageButtons();
      startRoutine(ValueChangeCheck2());
    });
  // Not where no ad can show, nor against a parent who switched them off.
  if (adsCanShowHere() && !iStaticVars::AdsOffByParent) iStaticVars::ShowAds = true;
}

void Ebook::update() {
  UpdateLayout();
  if (IsCounted) return;
  // The countdown counts the pages in the first frame for any start value: one of 1 or less,
  // which would never reach the count, counts them as well.
  --CountAter;
  // Set before the count, so the pages are counted once; a scene that stores it as true keeps its
  // own total.
  IsCounted = true;
  CountAllPages();
}

// Pages.

void Ebook::LoadPage() {
  const int n = currentPageID;
  const std::string path = cat(AllDataFolderName, "/", PagesFolderName, "/", PrefixPageName, n);
  engine::TextureRef picture = engine::loadPicture(path);
  // A missing picture leaves a blank page (the images' own colour) with the page's counter,
  // frames, sound and ad rule, so the reader can still turn on.
  if (!picture) trace("Page picture not found: " + path);
  // Both images get the picture, so UpdateLayout() can swap containers when the device turns
  // without loading anything.
  if (Portrate_CurrentPageImage) Portrate_CurrentPageImage->sprite = picture;
  if (LandSceap_CurrentPageImage) LandSceap_CurrentPageImage->sprite = picture;
  // A picture of 1200 by 1600 gives 0.75; the casts keep the division from being cut to 0. A
  // missing picture or one of zero height leaves the last ratio.
  if (picture && _AspectRatioFitter && picture->height > 0)
    _AspectRatioFitter->aspectRatio =
        static_cast<float>(picture->width) / static_cast<float>(picture->height);
  UpdateTextPageCounter();
  // The frames are hidden on page 1, the cover.
  for (const auto& frame : frames)
    if (frame) frame->object().setActive(n != 1);
  tryToLoadSound();
  // Pages 7, 14, 21 and so on ask for an ad each time they are loaded, also when the reader turns
  // back to them.
  if (n % 7 == 0) startRoutine(Requist_Show_IntrestitilAd());
}

void Ebook::UpdateTextPageCounter() {
  if (CounterText) CounterText->setText(arabic::countOf(currentPageID, totalPagesCounter));
  UpdatePageButtons();
}

void Ebook::UpdatePageButtons() {
  // An arrow that cannot turn is not shown at all: a faded one still looks like a way on.
  auto offer = [](engine::Button* arrow, bool turns) {
    if (!arrow) return;
    arrow->setInteractable(turns);
    arrow->object().setActive(turns);
  };
  // The same limits as in NextPage() and PrevPage(), which check again because a drag calls them
  // without the arrows.
  offer(NextPageButton, currentPageID < totalPagesCounter);
  offer(PrevPageButton, currentPageID >= 2);
  // Unlike the arrows, the go button stays visible and is only disabled until the text reads as a
  // number.
  if (GotoButton)
    GotoButton->setInteractable(GotoTextField &&
                                parsePageNumber(GotoTextField->text()).has_value());
}

void Ebook::CountAllPages() {
  // Each picture's header is read, not its pixels, so counting keeps nothing in memory.
  int count = 0;
  // The count serves as the last page number, so the pictures have to be numbered from 1 without
  // gaps. With pictures 1, 2 and 4 the total is 3: page 3 is blank and 4 is out of reach.
  for (const std::string& page : engine::Resources::list(AllDataFolderName + "/" + PagesFolderName,
                                                         engine::ResourceKind::Picture))
    if (engine::pictureExists(page)) ++count;
  totalPagesCounter = count;
  UpdateTextPageCounter();
  // The player is left as the page shown set it: stopping it here cut the cover's sound in the
  // first frame, and loading it again would read the same sound twice.
}

// In a book of 20 pages, 0 and -3 give 1 and 35 gives 20. With a total of 0, page 5 first becomes
// 0 and then 1, so the result is never below 1.
int Ebook::clampToBook(int page) const {
  if (page < 2) page = 1;
  if (page > totalPagesCounter) page = totalPagesCounter;
  return page < 1 ? 1 : page;
}

void Ebook::NextPage() {
  if (currentPageID >= totalPagesCounter) return;
  ++currentPageID;
  LoadPage();
}

void Ebook::PrevPage() {
  if (currentPageID < 2) return;
  --currentPageID;
  LoadPage();
}

void Ebook::OpenPage(int PageID) {
  currentPageID = clampToBook(PageID);
  LoadPage();
}

void Ebook::ValueChangeCheck() { startRoutine(ValueChangeCheck2()); }

engine::Routine Ebook::ValueChangeCheck2() {
  // Each change of the field starts its own wait. Typing 1 and, half a second later, 2 gives two
  // routines that both read 12.
  co_await engine::WaitSeconds{2};
  // Each routine reads the field as it is when its own wait ends.
  const std::string typed = GotoTextField ? GotoTextField->text() : std::string();
  if (typed.empty()) co_return;
  trace("Value Changed");
  const std::optional<int> page = parsePageNumber(typed);
  if (!page) {
    trace("Cant Convert to int");
    co_return;
  }
  // A number outside the book is not refused but moved to the nearest page.
  currentPageID = clampToBook(*page);
  LoadPage();
}

// Page sounds.

void Ebook::tryToLoadSound() {
  const std::string path =
      cat(AllDataFolderName, "/", SoundFolderName, "/", PrefixSoundName, currentPageID);
  // A page without a sound also has to silence the one before it, which HideSoundPlayer() does
  // before hiding the controls.
  if (!ifSoundFileFound(path)) {
    HideSoundPlayer();
    return;
  }
  if (!_AudioPlayer) return;
  _AudioPlayer->ShowGuiBoutton = true;
  _AudioPlayer->TryToHideGui();
  // This stops the previous page's sound and leaves a list of one entry, so auto-play has nothing
  // to go on to and the sound ends with its page.
  _AudioPlayer->AddToPlayList({path}, {"Sound"}, true);
  _AudioPlayer->startRoutine(_AudioPlayer->StartPlaingNewSong());
}

bool Ebook::ifSoundFileFound(std::string path) {
  engine::AudioClipRef clip = engine::loadAudioClip(path);
  if (!clip) return false;
  // Only whether the clip loads matters here; the player loads it again from its path.
  clip->unloadAudioData();
  return true;
}

void Ebook::HideSoundPlayer() {
  if (!_AudioPlayer) return;
  // Hiding the controls alone would leave the sound playing with no button to stop it.
  _AudioPlayer->Stop();
  _AudioPlayer->ShowGuiBoutton = false;
  _AudioPlayer->TryToHideGui();
}

// Layout.

void Ebook::firstTimeHide() {
  if (Contaner_Portrate_CurrentPageImage) Contaner_Portrate_CurrentPageImage->setActive(_windows);
  if (Contaner_LandSceap_CurrentPageImage)
    Contaner_LandSceap_CurrentPageImage->setActive(!_windows);
}

void Ebook::changeWindowsLayOut() {
  if (!Portrate_CurrentPageImage) return;
  auto* rect = Portrate_CurrentPageImage->getComponent<engine::LayoutRect>();
  auto* fitter = Portrate_CurrentPageImage->getComponent<engine::AspectRatioFitter>();
  if (!rect) return;
  if (_windows) {
    // A vertical line in the middle of the container; the fitter gives the page its width.
    rect->anchorMin = {0.5f, 0};
    rect->anchorMax = {0.5f, 1};
  } else {
    // The fitter is switched off so that it does not work against the anchors below, which stretch
    // the page over the whole container.
    if (fitter) fitter->aspectMode = engine::AspectRatioFitter::AspectMode::None;
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->offsetMin = {0, 0};
    rect->offsetMax = {0, 0};
  }
}

void Ebook::UpdateLayout() {
  if (_windows) return;
  const engine::Vec2 window = engine::Canvas::windowSize();
  // A square window counts as landscape. This is checked every frame, so a turned device is
  // followed without an event.
  _portrate = window.x < window.y;
  if (Contaner_Portrate_CurrentPageImage) Contaner_Portrate_CurrentPageImage->setActive(_portrate);
  if (Contaner_LandSceap_CurrentPageImage)
    Contaner_LandSceap_CurrentPageImage->setActive(!_portrate);
}

// Drag to turn.

void Ebook::DragingCase(float Val, float Size, float VSize) {
  // Turns only when the horizontal size is below FilpPageON and the vertical size is above
  // NotFilpOn_V. Then only the exact ends count: 0 goes forward, 1 goes back, and a value such as
  // 0.4 leaves the page.
  if (!(Size < FilpPageON && VSize > NotFilpOn_V)) return;
  if (Val == 0)
    NextPage();
  else if (Val == 1)
    PrevPage();
}

void OnStopDragHorizontal::OnEndDrag(const engine::PointerEvent&) {
  // The value used for a missing scrollbar, 0.5, is neither end, so DragingCase() cannot turn the
  // page without a horizontal one.
  const float value = Hscrollbar ? Hscrollbar->value() : 0.5f;
  const float size = Hscrollbar ? Hscrollbar->size() : 1.f;
  const float vsize = Vscrollbar ? Vscrollbar->size() : 1.f;
  trace(cat("Stopped dragging ", object().name(), " @: ", value, " :--: ", size,
            " V Displace: ", vsize));
  if (_Ebook) _Ebook->DragingCase(value, size, vsize);
}

void OnStopDragHorizontal::bind(engine::ClassBinder<OnStopDragHorizontal>& b) {
  b.field("_Ebook", &OnStopDragHorizontal::_Ebook)
      .field("Hscrollbar", &OnStopDragHorizontal::Hscrollbar)
      .field("Vscrollbar", &OnStopDragHorizontal::Vscrollbar);
}

// Ads.

engine::Routine Ebook::Requist_Show_IntrestitilAd() {
  if (!iStaticVars::ShowAds || !googleAdMobController) co_return;
  // When no ad is ready, this visit only requests one, and a later multiple of seven can show it.
  // When one is ready, the warning stands for a second first.
  if (googleAdMobController->is_intrtstitialAd_Ready()) {
    if (Warnnig_Ads_MSG) Warnnig_Ads_MSG->setActive(true);
    co_await engine::WaitSeconds{1};
    // Checked again because the controller may have gone during the wait.
    if (googleAdMobController) googleAdMobController->ShowInterstitialAd();
  } else {
    googleAdMobController->RequestAndLoadInterstitialAd();
  }
}

void Ebook::bind(engine::ClassBinder<Ebook>& b) {
  // The arrows and the go button are marked optional, and UpdatePageButtons() checks each of them
  // before use.
  b.method("NextPage", &Ebook::NextPage)
      .method("PrevPage", &Ebook::PrevPage)
      .method("OpenPage", &Ebook::OpenPage)
      .method("ValueChangeCheck", &Ebook::ValueChangeCheck)
      .method("LoadPage", &Ebook::LoadPage)
      .method("CountAllPages", &Ebook::CountAllPages)
      .method("UpdateTextPageCounter", &Ebook::UpdateTextPageCounter)
      .method("UpdatePageButtons", &Ebook::UpdatePageButtons)
      .method("tryToLoadSound", &Ebook::tryToLoadSound)
      .method("HideSoundPlayer", &Ebook::HideSoundPlayer)
      .method("UpdateLayout", &Ebook::UpdateLayout)
      .method("firstTimeHide", &Ebook::firstTimeHide)
      .method("changeWindowsLayOut", &Ebook::changeWindowsLayOut)
      .method("ifSoundFileFound", &Ebook::ifSoundFileFound)
      .method("DragingCase", &Ebook::DragingCase)
      .field("CounterText", &Ebook::CounterText)
      .field("frames", &Ebook::frames)
      .field("AllDataFolderName", &Ebook::AllDataFolderName)
      .field("PagesFolderName", &Ebook::PagesFolderName)
      .field("SoundFolderName", &Ebook::SoundFolderName)
      .field("PrefixPageName", &Ebook::PrefixPageName)
      .field("PrefixSoundName", &Ebook::PrefixSoundName)
      .field("GotoInputField", &Ebook::GotoInputField)
      .field("GotoTextField", &Ebook::GotoTextField)
      .field("totalPagesCounter", &Ebook::totalPagesCounter)
      .field("currentPageID", &Ebook::currentPageID)
      .field("Contaner_Portrate_CurrentPageImage", &Ebook::Contaner_Portrate_CurrentPageImage)
      .field("Portrate_CurrentPageImage", &Ebook::Portrate_CurrentPageImage)
      .field("Contaner_LandSceap_CurrentPageImage", &Ebook::Contaner_LandSceap_CurrentPageImage)
      .field("LandSceap_CurrentPageImage", &Ebook::LandSceap_CurrentPageImage)
      .field("_AspectRatioFitter", &Ebook::_AspectRatioFitter)
      .field("_AudioPlayer", &Ebook::_AudioPlayer)
      .field("FilpPageON", &Ebook::FilpPageON)
      .field("NotFilpOn_V", &Ebook::NotFilpOn_V)
      .field("googleAdMobController", &Ebook::googleAdMobController)
      .field("Warnnig_Ads_MSG", &Ebook::Warnnig_Ads_MSG)
      .field("NextPageButton", &Ebook::NextPageButton, engine::Wiring::Optional)
      .field("PrevPageButton", &Ebook::PrevPageButton, engine::Wiring::Optional)
      .field("GotoButton", &Ebook::GotoButton, engine::Wiring::Optional)
      .field("CountAter", &Ebook::CountAter)
      .field("IsCounted", &Ebook::IsCounted)
      .field("_portrate", &Ebook::_portrate)
      .field("_windows", &Ebook::_windows);
}
