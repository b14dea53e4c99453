#pragma once
// The ebook's page viewer: one page picture at a time, with its sound handed to the audio
// player, a page counter, next and previous, a typed page number, drag to turn, and every seventh
// page asking the screen's ad controller for an interstitial. The page stands in a portrait or a
// landscape container by the screen's shape on phones, and in the portrait one, centred, on the
// desktop.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Routine.h"
#include "platform/ui/PointerEvents.h"

namespace engine {
class AspectRatioFitter;
class Button;
class Image;
class InputField;
class Scrollbar;
class SceneObject;
class Text;
}  // namespace engine
class AudioPlayer;
class GoogleAdMobController;

class Ebook : public engine::CloneableComponent<Ebook> {
 public:
  engine::Handle<engine::Text> CounterText;
  std::string AllDataFolderName = "ebook0";
  std::string PagesFolderName = "pages";
  std::string SoundFolderName = "sounds";
  std::string PrefixPageName = "p_";
  std::string PrefixSoundName = "s_";
  engine::Handle<engine::InputField> GotoInputField;
  engine::Handle<engine::Text> GotoTextField;
  int totalPagesCounter = 0;
  int currentPageID = 0;
  engine::Handle<engine::SceneObject> Contaner_Portrate_CurrentPageImage;
  engine::Handle<engine::Image> Portrate_CurrentPageImage;
  engine::Handle<engine::SceneObject> Contaner_LandSceap_CurrentPageImage;
  engine::Handle<engine::Image> LandSceap_CurrentPageImage;
  engine::Handle<engine::AspectRatioFitter> _AspectRatioFitter;
  engine::Handle<AudioPlayer> _AudioPlayer;
  std::vector<engine::Handle<engine::Image>> frames;
  float FilpPageON = 0.8f;
  float NotFilpOn_V = 0.35f;
  engine::Handle<GoogleAdMobController> googleAdMobController;
  engine::Handle<engine::SceneObject> Warnnig_Ads_MSG;
  // The page buttons, each offered only while it can act: a child's tap never does nothing.
  engine::Handle<engine::Button> NextPageButton;
  engine::Handle<engine::Button> PrevPageButton;
  engine::Handle<engine::Button> GotoButton;
  int CountAter = 5;
  bool IsCounted = false;
  bool _portrate = true;
  bool _windows = true;

  void start() override;
  void update() override;

  void NextPage();
  void PrevPage();
  void OpenPage(int PageID);
  void ValueChangeCheck();
  engine::Routine ValueChangeCheck2();
  void LoadPage();
  void CountAllPages();
  void UpdateTextPageCounter();
  void UpdatePageButtons();
  void tryToLoadSound();
  void HideSoundPlayer();
  void UpdateLayout();
  void firstTimeHide();
  void changeWindowsLayOut();
  bool ifSoundFileFound(std::string path);
  void DragingCase(float Val, float Size, float VSize);
  engine::Routine Requist_Show_IntrestitilAd();

  static void bind(engine::ClassBinder<Ebook>& b);

 private:
  // A page number brought into the book: below 2 it is 1, above the last page the last page,
  // and never below 1, also before the pages are counted.
  int clampToBook(int page) const;
};

// Sits on the scroll view that holds the page and tells the viewer where each drag ended.
class OnStopDragHorizontal : public engine::CloneableComponent<OnStopDragHorizontal>,
                             public engine::DragHandler {
 public:
  engine::Handle<Ebook> _Ebook;
  engine::Handle<engine::Scrollbar> Hscrollbar;
  engine::Handle<engine::Scrollbar> Vscrollbar;

  void onDrag(const engine::PointerEvent&) override {}
  void onEndDrag(const engine::PointerEvent& data) override { OnEndDrag(data); }
  void OnEndDrag(const engine::PointerEvent& data);

  static void bind(engine::ClassBinder<OnStopDragHorizontal>& b);
};

// A typed page number: decimal, with white space around it and a leading sign allowed; nothing
// for any other text and for numbers beyond a 32-bit int.
std::optional<int> parsePageNumber(std::string_view text);
