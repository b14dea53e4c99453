/*
 * Walks a playlist by index and drives one audio source with its buttons and slider.
 * StartPlaingNewSong() plays a packaged clip at once; a web clip is awaited, given to the source
 * and started by update() when it is ready. update() also moves the slider and notices the end of
 * a sound. playRequests_ ties a waiting download to the request that began it, so a late result
 * cannot replace a newer sound. The source's time is the master position, copied to the slider and
 * playingPosition, except when the slider itself is moved.
 */
#include "ebook/AudioPlayer.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "catalog/AppSettings.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Trace.h"
#include "platform/media/AudioSource.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

using engine::cat;
using engine::trace;

// A reference to the settings' own field, so a change made there counts from the next download on.
int& AudioPlayer::WebSoundTimeoutMs = AppSettings::current().WebSoundTimeoutMs;
std::size_t AudioPlayer::MaxWebSoundBytes = engine::MaxWebSoundBytes;

namespace {

void show(engine::Component* widget, bool shown) {
  if (widget) widget->object().setActive(shown);
}

}  // namespace

void AudioPlayer::start() {
  auidoSource = getComponent<engine::AudioSource>();
  if (auidoSource) auidoSource->playOnAwake = false;
  // A playlist added before start() is dropped here, so lists have to be added after it.
  PlayListPathes.clear();
  PlayListNames.clear();
  isWatingForDowenload = false;
  CurrenSoundID = 0;
  playingPosition = 0;
  HideLoadingSign();
  AddListener();
  if (TestSound) JustTest();
  TryToHideGui();
}

void AudioPlayer::AddListener() {
  if (PrevBTN) PrevBTN->onClick.addListener(this, [this] { PrevSound(); });
  if (PlayBTN) PlayBTN->onClick.addListener(this, [this] { PLay(); });
  if (PauseBTN) PauseBTN->onClick.addListener(this, [this] { Pause(); });
  if (StopBTN) StopBTN->onClick.addListener(this, [this] { Stop(); });
  if (ReapetBTN)
    ReapetBTN->onClick.addListener(this, [this] {
      // PLay() does nothing while a sound plays, so the sound has to be stopped and set back to
      // its start first.
      Stop();
      PLay();
    });
  if (NextBTN) NextBTN->onClick.addListener(this, [this] { nextSound(); });
  if (TimeSlider)
    TimeSlider->onValueChanged.addListener(this, [this](float) {
      // While a sound plays this only seeks, as PLay() returns at once; when paused or stopped it
      // also starts the sound from the new position.
      GetValueFronSlider();
      PLay();
    });
}

void AudioPlayer::JustTest() {
  CurrenSoundID = 0;
  const std::string folder = "sounds/JustTestSound/";
  AddToPlayList({folder + "Wor001", folder + "Lname1", folder + "Wor002", folder + "Sname1",
                 folder + "Wor003", folder + "Typ001", folder + "Wor004", folder + "1",
                 folder + "0", folder + "1", folder + "0", TestWebSoundAddress},
                {"Ha2", "waw", "ya2", "WebSound"}, true);
  startRoutine(StartPlaingNewSong());
}

void AudioPlayer::ClearPlayList() {
  Stop();
  PlayListPathes.clear();
  PlayListNames.clear();
  CurrenSoundID = 0;
  isWatingForDowenload = false;
  playingPosition = 0;
  HideLoadingSign();
  // A routine waiting in StartPlaingNewSong() compares its own number with this one when it
  // resumes. Cancelling the download alone would not tell it that its playlist is gone.
  ++playRequests_;
  www.cancel();
}

void AudioPlayer::AddToPlayList(std::vector<std::string> PathesStrArr,
                                std::vector<std::string> NamesStrArr, bool IsAutoPaling) {
  // The new entries replace the old list rather than extend it. Nothing starts yet: the caller
  // follows with StartPlayList() or StartPlaingNewSong().
  ClearPlayList();
  if (IsAutoPlay) IsAutoPlay->setIsOn(IsAutoPaling);
  PlayListPathes.insert(PlayListPathes.end(), PathesStrArr.begin(), PathesStrArr.end());
  PlayListNames.insert(PlayListNames.end(), NamesStrArr.begin(), NamesStrArr.end());
  trace(cat("Total Songes in play List is: ", PlayListPathes.size()));
}

void AudioPlayer::StartPlayList() { startRoutine(StartPlaingNewSong()); }

bool AudioPlayer::hasEntry(int index) const {
  return index >= 0 && index < static_cast<int>(PlayListPathes.size());
}

// Expects the previous sound to be stopped already, as nextSound(), PrevSound() and
// ClearPlayList() do: PLay() ignores a source that is still playing.
engine::Routine AudioPlayer::StartPlaingNewSong() {
  const int i = CurrenSoundID;
  // Nothing to start on an empty playlist or past its end.
  if (!hasEntry(i)) co_return;
  const std::uint64_t request = ++playRequests_;
  // The download of the sound this one replaces ends at once rather than hold a worker.
  www.cancel();
  // Set before any download, so the learner can move on while a sound loads. With three entries,
  // index 2 disables next and index 0 disables previous; a single entry disables both.
  if (NextBTN) NextBTN->setInteractable(i != static_cast<int>(PlayListPathes.size()) - 1);
  if (PrevBTN) PrevBTN->setInteractable(i != 0);

  if (IfStringIsURL(PlayListPathes[i])) {
    trace("Web Sound File Path: " + PlayListPathes[i]);
    if (AddHttpToWebPath) {
      // The entry itself is rewritten; on a later visit the scheme is found and nothing more is
      // added.
      PlayListPathes[i] = addHttpIfNotFound(PlayListPathes[i]);
      trace("We add http:// to path");
    }
    engine::HttpGetOptions options = engine::WebSoundOptions;
    // A setting of zero or less becomes a limit of 1 ms.
    options.timeout = std::chrono::milliseconds(std::max(1, WebSoundTimeoutMs));
    options.maxBodyBytes = MaxWebSoundBytes;
    // A copy, because the playlist may be cleared or replaced during the wait below, and the trace
    // after it still needs the address.
    const std::string url = PlayListPathes[i];
    www = engine::downloadAudioClip(this, url, options);
    // The member lets other calls cancel the download; this local keeps the wait on its own task
    // when the member is given a newer one.
    const engine::Task<engine::AudioClipRef> download = www;
    // The sign shows for the whole download, which is what the learner waits for.
    ShowLoadingSign();
    const engine::Result<engine::AudioClipRef> clip = co_await download;
    if (request != playRequests_) {
      // Another sound was started or the playlist replaced meanwhile: this sound is not wanted.
      trace("Web Sound dropped, another sound was started: " + url);
      co_return;
    }
    if (clip)
      trace("Web Sound Has no Error: ");
    else
      trace("Web Sound File not found: " + clip.error());
    if (auidoSource) auidoSource->setClip(clip ? *clip : nullptr);
    // A web sound is not played here: update() waits until its clip says it is ready, then plays
    // it and hides the sign.
    isWatingForDowenload = true;
    ShowLoadingSign();
  } else {
    trace("Local Sound File:");
    CurrentAudioclip = engine::loadAudioClip(PlayListPathes[i]);
    if (!CurrentAudioclip) trace("Local Sound File not found: " + PlayListPathes[i]);
    // A clip that failed to load is set as well, so the source does not go on with the sound
    // before it.
    if (auidoSource) auidoSource->setClip(CurrentAudioclip);
    isWatingForDowenload = false;
    PLay();
  }
  // Runs after the clip is set, since the slider's range comes from the clip's length.
  setUpSlider();
  setSoundLabe();
}

void AudioPlayer::update() {
  if (!auidoSource) return;
  const engine::AudioClipRef& clip = auidoSource->clip();
  if (isWatingForDowenload && clip && clip->readyToPlay() && !auidoSource->isPlaying()) {
    trace("isWatingForDowenload And ready and not play");
    PLay();
    HideLoadingSign();
    isWatingForDowenload = false;
  }
  if (!auidoSource->isPlaying()) {
    // A sound that played to its end gives the play button back, to play it again from its start:
    // the pause button left shown would do nothing.
    if (PauseBTN && PauseBTN->object().activeSelf() && !isWatingForDowenload) {
      playingPosition = 0;
      auidoSource->setTime(0);
      UpdateSliderValue();
      StopingCase();
    }
    return;
  }
  UpdateSliderValue();
  const float length = clip ? static_cast<float>(clip->length()) : 0.f;
  // Both times are cut to tenths, so the end is noticed up to about 0.2 before it, while the
  // source still plays. For a length of 12.34 the mark is 12.2: a position of 12.15 is too early,
  // 12.31 counts.
  if (FloorToTens(playingPosition) >= FloorToTens(length) - 0.1f) OnCurrentSoundFinish();
}

// Can run in several frames near the end. With auto-play on, nextSound() stops the source and so
// ends the repeats; with it off, or on the last entry, the sound runs out and update() resets the
// controls.
void AudioPlayer::OnCurrentSoundFinish() {
  trace("Curretn Track Finished");
  if (IsAutoPlay && IsAutoPlay->isOn()) nextSound();
}

void AudioPlayer::PLay() {
  if (!auidoSource || auidoSource->isPlaying()) return;
  auidoSource->play();
  // A source without a playable clip stays silent, and the controls say so.
  if (!auidoSource->isPlaying()) return;
  show(PlayBTN, false);
  show(PauseBTN, true);
}

void AudioPlayer::StopingCase() {
  if (auidoSource) auidoSource->stop();
  show(PlayBTN, true);
  show(PauseBTN, false);
}

void AudioPlayer::Pause() {
  if (!auidoSource || !auidoSource->isPlaying()) return;
  trace(cat("Called..........PauseSound @: ", playingPosition));
  // Taken from the source before it is stopped, for continuePlaing() to seek back to.
  playingPosition = static_cast<float>(auidoSource->time());
  StopingCase();
}

void AudioPlayer::Stop() {
  trace(cat("Called..........StopSound and playingPosition: ", playingPosition));
  playingPosition = 0;
  if (auidoSource) auidoSource->setTime(0);
  UpdateSliderValue();
  HideLoadingSign();
  // Comes last, so that a PLay() set off by a slider change above would still end in silence, with
  // the play button shown.
  StopingCase();
}

void AudioPlayer::continuePlaing() {
  if (auidoSource) auidoSource->setTime(playingPosition);
  PLay();
  trace(cat("Called..........continuePlaing from: ", playingPosition));
}

void AudioPlayer::JumbToPosition() {
  // Pause() writes playingPosition, so it has to come before the slider's value is stored there. A
  // sound that was not playing is started as well.
  Pause();
  if (TimeSlider) playingPosition = TimeSlider->value();
  continuePlaing();
}

void AudioPlayer::Repaly() {
  Stop();
  PLay();
}

void AudioPlayer::nextSound() {
  // The size is made an int before 1 is taken off: an empty list gives -1 and returns here, where
  // an unsigned size would wrap to a huge number.
  if (CurrenSoundID >= static_cast<int>(PlayListPathes.size()) - 1) return;
  Stop();
  ++CurrenSoundID;
  startRoutine(StartPlaingNewSong());
}

void AudioPlayer::PrevSound() {
  if (CurrenSoundID < 1) return;
  Stop();
  --CurrenSoundID;
  startRoutine(StartPlaingNewSong());
}

void AudioPlayer::setUpSlider() {
  const engine::AudioClipRef clip = auidoSource ? auidoSource->clip() : nullptr;
  // The slider runs in the clip's own time, so its value can go to setTime() unscaled.
  if (TimeSlider) TimeSlider->maxValue = clip ? static_cast<float>(clip->length()) : 0.f;
  UpdateSliderValue();
}

void AudioPlayer::UpdateSliderValue() {
  const float position = auidoSource ? static_cast<float>(auidoSource->time()) : 0.f;
  if (TimeSlider) TimeSlider->setValue(position);
  playingPosition = position;
}

// The reverse of UpdateSliderValue(): here the slider sets the source's time.
void AudioPlayer::GetValueFronSlider() {
  if (!TimeSlider) return;
  playingPosition = TimeSlider->value();
  if (auidoSource) auidoSource->setTime(playingPosition);
}

void AudioPlayer::OnRelease_Slider() {
  GetValueFronSlider();
  PLay();
}

void AudioPlayer::ShowLoadingSign() { show(LoadingSign, true); }
void AudioPlayer::HideLoadingSign() { show(LoadingSign, false); }

// Changing ShowGuiBoutton has no effect until this is called.
void AudioPlayer::TryToHideGui() {
  if (ContorllerCopntainer) ContorllerCopntainer->setActive(ShowGuiBoutton);
  if (TitlePanel) TitlePanel->setActive(ShowGuiBoutton);
}

// A mark counts anywhere in the text and in lower case only, so an address needs no scheme, and a
// packaged path must contain none of these marks.
bool AudioPlayer::IfStringIsURL(std::string str) {
  for (const char* mark : {"https://", "http://", "www.", ".com", ".net"})
    if (str.find(mark) != std::string::npos) return true;
  return false;
}

std::string AudioPlayer::addHttpIfNotFound(std::string str) {
  if (str.find("http://") != std::string::npos || str.find("https://") != std::string::npos)
    return str;
  return "http://" + str;
}

// Rounds down to tenths, not tens: 7.89 becomes 78.9, then 78, then 7.8.
float AudioPlayer::FloorToTens(float YFloat) { return std::floor(YFloat * 10) / 10; }

void AudioPlayer::setSoundLabe() {
  // A playlist may have fewer names than paths; an entry without a name leaves the label's last
  // text in place.
  if (CurrenSoundID < 0 || CurrenSoundID >= static_cast<int>(PlayListNames.size())) {
    trace("Cant Set Sound Name");
    return;
  }
  if (SoundNameLable) SoundNameLable->setText(PlayListNames[CurrenSoundID]);
}

void AudioPlayer::bind(engine::ClassBinder<AudioPlayer>& b) {
  using P = AudioPlayer;
  // StartPlaingNewSong() is not bound; by name, a playlist is started through StartPlayList().
  b.method("AddToPlayList", &P::AddToPlayList)
      .method("StartPlayList", &P::StartPlayList)
      .method("ClearPlayList", &P::ClearPlayList)
      .method("Stop", &P::Stop)
      .method("PLay", &P::PLay)
      .method("Pause", &P::Pause)
      .method("Repaly", &P::Repaly)
      .method("continuePlaing", &P::continuePlaing)
      .method("JumbToPosition", &P::JumbToPosition)
      .method("nextSound", &P::nextSound)
      .method("PrevSound", &P::PrevSound)
      .method("StopingCase", &P::StopingCase)
      .method("setUpSlider", &P::setUpSlider)
      .method("UpdateSliderValue", &P::UpdateSliderValue)
      .method("GetValueFronSlider", &P::GetValueFronSlider)
      .method("OnRelease_Slider", &P::OnRelease_Slider)
      .method("ShowLoadingSign", &P::ShowLoadingSign)
      .method("HideLoadingSign", &P::HideLoadingSign)
      .method("TryToHideGui", &P::TryToHideGui)
      .method("IfStringIsURL", &P::IfStringIsURL)
      .method("addHttpIfNotFound", &P::addHttpIfNotFound)
      .method("FloorToTens", &P::FloorToTens)
      .method("setSoundLabe", &P::setSoundLabe)
      .method("OnCurrentSoundFinish", &P::OnCurrentSoundFinish)
      .method("JustTest", &P::JustTest)
      .field("ContorllerCopntainer", &P::ContorllerCopntainer)
      .field("TitlePanel", &P::TitlePanel)
      .field("PrevBTN", &P::PrevBTN)
      .field("PlayBTN", &P::PlayBTN)
      .field("PauseBTN", &P::PauseBTN)
      .field("StopBTN", &P::StopBTN)
      .field("ReapetBTN", &P::ReapetBTN)
      .field("NextBTN", &P::NextBTN)
      .field("TimeSlider", &P::TimeSlider)
      .field("LoadingSign", &P::LoadingSign)
      .field("IsAutoPlay", &P::IsAutoPlay)
      .field("SoundNameLable", &P::SoundNameLable)
      .field("ShowGuiBoutton", &P::ShowGuiBoutton)
      .field("TestSound", &P::TestSound)
      .field("AddHttpToWebPath", &P::AddHttpToWebPath)
      .field("auidoSource", &P::auidoSource)
      .field("PlayListPathes", &P::PlayListPathes)
      .field("PlayListNames", &P::PlayListNames)
      .field("CurrenSoundID", &P::CurrenSoundID)
      .field("isWatingForDowenload", &P::isWatingForDowenload)
      .field("playingPosition", &P::playingPosition)
      .field("TestWebSoundAddress", &P::TestWebSoundAddress);
}
