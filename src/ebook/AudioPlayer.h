#pragma once
// Plays a list of sounds one at a time with a row of controls (previous, play, pause, stop,
// repeat, next), a time slider, an auto-play toggle, a name label and a loading sign. A sound is a
// packaged clip or a sound file on the web, told apart by the text of its path; a web sound is
// downloaded off the main thread and decoded from memory before it plays.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Routine.h"
#include "platform/media/AudioClip.h"
#include "platform/media/WebDownload.h"

namespace engine {
class AudioSource;
class Button;
class RawImage;
class SceneObject;
class Slider;
class Text;
class Toggle;
}  // namespace engine

class AudioPlayer : public engine::CloneableComponent<AudioPlayer> {
 public:
  engine::Handle<engine::SceneObject> ContorllerCopntainer;
  engine::Handle<engine::SceneObject> TitlePanel;
  engine::Handle<engine::Button> PrevBTN;
  engine::Handle<engine::Button> PlayBTN;
  engine::Handle<engine::Button> PauseBTN;
  engine::Handle<engine::Button> StopBTN;
  engine::Handle<engine::Button> ReapetBTN;
  engine::Handle<engine::Button> NextBTN;
  engine::Handle<engine::Slider> TimeSlider;
  engine::Handle<engine::RawImage> LoadingSign;
  engine::Handle<engine::Toggle> IsAutoPlay;
  engine::Handle<engine::Text> SoundNameLable;
  bool ShowGuiBoutton = true;
  bool TestSound = true;
  bool AddHttpToWebPath = true;
  engine::Handle<engine::AudioSource> auidoSource;
  engine::AudioClipRef CurrentAudioclip;
  std::vector<std::string> PlayListPathes;
  std::vector<std::string> PlayListNames;
  int CurrenSoundID = 0;
  engine::Task<engine::AudioClipRef> www;
  bool isWatingForDowenload = false;
  float playingPosition = 0;
  // The longest the download of a web sound may take, in milliseconds (--sound-timeout); a server
  // that is silent or sends a byte now and then is given up at its end.
  static int& WebSoundTimeoutMs;
  // The largest web sound played, in bytes; a larger one is refused, not cut and played in part.
  static std::size_t MaxWebSoundBytes;
  // The last entry of the test playlist: a sound file on a web server, written without a scheme.
  std::string TestWebSoundAddress = "www.example.com/huroof/JustTestSound/web.ogg";

  void start() override;
  void update() override;

  void AddToPlayList(std::vector<std::string> PathesStrArr, std::vector<std::string> NamesStrArr,
                     bool IsAutoPaling);
  engine::Routine StartPlaingNewSong();
  void StartPlayList();
  void ClearPlayList();

  void Stop();
  void PLay();
  void Pause();
  void Repaly();
  void continuePlaing();
  void JumbToPosition();
  void nextSound();
  void PrevSound();
  void StopingCase();

  void setUpSlider();
  void UpdateSliderValue();
  void GetValueFronSlider();
  void OnRelease_Slider();

  void ShowLoadingSign();
  void HideLoadingSign();
  void TryToHideGui();

  static bool IfStringIsURL(std::string str);
  static std::string addHttpIfNotFound(std::string str);
  static float FloorToTens(float YFloat);

  void setSoundLabe();
  void OnCurrentSoundFinish();
  void AddListener();
  void JustTest();

  static void bind(engine::ClassBinder<AudioPlayer>& b);

 private:
  bool hasEntry(int index) const;
  void startCurrentSound();
  // Counts the sounds started and the playlists replaced: a web download that finishes after
  // either is no longer wanted (and is cancelled).
  std::uint64_t playRequests_ = 0;
};
