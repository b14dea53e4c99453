/*
 * Holds a list of parts and an index into it, and drives one player from the two. Restart with
 * numbers fills the list with packaged clip names and goes through StartPlayYouTube to
 * GotPlayeingVedio, which sets the player's source and plays it; the next and previous steps stop
 * the player, move the index and end there too. In online mode the same list carries addresses,
 * and iS_OnLineVideos decides how an entry is opened. That flag is copied from the static settings
 * in start, which overwrites a value set earlier.
 */
#include "video/UpdateYoutubeURL.h"

#include <algorithm>

#include "catalog/ContentPaths.h"
#include "catalog/iStaticVars.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Trace.h"
#include "platform/media/VideoPlayer.h"
#include "platform/ui/Text.h"

using engine::cat;
using engine::trace;

// The part list reads as null while absent.
template <>
struct engine::ValueTraits<std::optional<std::vector<std::string>>> {
  using List = std::vector<std::string>;
  static Value to(const std::optional<List>& list) {
    return list ? ValueTraits<List>::to(*list) : Value{};
  }
  // The outer optional tells whether the value could be converted, the inner one whether there is
  // a list. Null gives a present outer and an absent inner; a value that is no list gives an
  // absent outer.
  static std::optional<std::optional<List>> from(const Value& v) {
    if (v.isNull()) return std::optional<List>{};
    auto list = ValueTraits<List>::from(v);
    if (!list) return std::nullopt;
    return std::optional<List>{std::move(*list)};
  }
};

void UpdateYoutubeURL::start() {
  iS_OnLineVideos = iStaticVars::iS_OnLineVideos;
  // Online, the list exists but stays empty until links arrive, so the bounds checks in
  // GotPlayeingVedio and nextVedioPart return early.
  if (iS_OnLineVideos) URLYouTubeVedios.emplace();
}

void UpdateYoutubeURL::Restart(int UnitID, int LessonID, int LessonPartsCount) {
  if (iS_OnLineVideos) return;
  // Counted for local lessons too: a links file still on its way from before no longer matches the
  // count and is dropped.
  ++lessonsStarted_;
  trace("------------------> Genrate Video File Local URL <------------------ ");
  if (URLYouTubeVedios)
    URLYouTubeVedios->clear();
  else
    trace("URLYouTubeVedios Array is empty");
  URLYouTubeVedios.emplace();
  // Clip names count parts from 1 while VedioPartID counts from 0: with three parts, index 2 is
  // part 3. A count of 0 leaves an empty list, which GotPlayeingVedio passes over.
  for (int W = 1; W <= LessonPartsCount; ++W)
    URLYouTubeVedios->push_back(catalog::videoPart(UnitID, LessonID, W));
  trace(cat("Total vedios in this lesson: ", URLYouTubeVedios->size()));
  trace(cat("First URLLocalFile iS: ", URLYouTubeVedios->empty() ? "" : URLYouTubeVedios->front()));
  StartPlayYouTube();
}

// Must name the same clip that Restart puts first in the list; the list and VedioPartID stay as
// they are.
void UpdateYoutubeURL::PreloadFirstPart(int UnitID, int LessonID) {
  if (iS_OnLineVideos) return;
  _YoutubePlayer->preload(engine::findVideoClip(catalog::videoPart(UnitID, LessonID, 1)));
}

void UpdateYoutubeURL::StartPlayYouTube() {
  VedioPartID = 0;
  GotPlayeingVedio();
  next_prev_btn->setActive(URLYouTubeVedios && URLYouTubeVedios->size() > 1);
}

void UpdateYoutubeURL::GotPlayeingVedio() {
  if (!URLYouTubeVedios) return;
  // VedioPartID is a bound field and this method a bound call, so the index can be out of range
  // here.
  if (VedioPartID < 0 || VedioPartID >= static_cast<int>(URLYouTubeVedios->size())) return;
  std::string part = (*URLYouTubeVedios)[VedioPartID];
  if (iS_OnLineVideos) {
    // Lines that end in "\r\n" keep their "\r" after a split at "\n". It is removed from this copy
    // only; the list, and the cache written from it, keep the entry as it came.
    std::erase_if(part, [](char c) { return c == '\r' || c == '\n'; });
    _YoutubePlayer->setURL(part);
  } else {
    _YoutubePlayer->setClip(engine::loadVideoClip(part));
  }
  // Tested after the source is set, so the new part is in place when the view comes back.
  if (CoveredBy && CoveredBy->activeInHierarchy()) {
    trace("The video part waits under the lesson screen");
    return;
  }
  _YoutubePlayer->play();
}

void UpdateYoutubeURL::nextVedioPart() {
  // With 3 parts at index 2, 3 >= 3 returns before the stop, so the last part plays on.
  if (!URLYouTubeVedios || VedioPartID + 1 >= static_cast<int>(URLYouTubeVedios->size())) return;
  _YoutubePlayer->stop();
  ++VedioPartID;
  GotPlayeingVedio();
}

void UpdateYoutubeURL::prevVedioPart() {
  if (VedioPartID <= 0) return;
  _YoutubePlayer->stop();
  --VedioPartID;
  GotPlayeingVedio();
}

void UpdateYoutubeURL::PlayPause() {
  if (_YoutubePlayer->isPlaying())
    _YoutubePlayer->pause();
  else if (PartEnded())
    Replay();
  else
    _YoutubePlayer->play();
}

// Stopping drops what the decoder finished with, so the part opens again from its first frame;
// a seek on an ended part only showed a still picture.
void UpdateYoutubeURL::Replay() {
  _YoutubePlayer->stop();
  _YoutubePlayer->play();
}

// Frames count from 0, so a part of 300 frames has ended at frame 299 once the player is not
// playing; a pause on that last frame counts as ended too. The frameCount test is needed because
// with no frames 0 >= -1 would hold.
bool UpdateYoutubeURL::PartEnded() const {
  const engine::VideoPlayer& player = *_YoutubePlayer;
  return !player.isPlaying() && player.frameCount() > 0 &&
         player.frame() >= player.frameCount() - 1;
}

void UpdateYoutubeURL::update() {
  // Set from the player's state on each update, not by PlayPause, so the label also follows a part
  // that ends by itself.
  if (PlayPauseLabel) PlayPauseLabel->setText(_YoutubePlayer->isPlaying() ? "II" : "▶");
}

void UpdateYoutubeURL::bind(engine::ClassBinder<UpdateYoutubeURL>& b) {
  // Restart is overloaded, so each binding needs a cast to pick its version.
  b.method("Restart",
           static_cast<void (UpdateYoutubeURL::*)(int, int, int)>(&UpdateYoutubeURL::Restart))
      .method("Restart",
              static_cast<void (UpdateYoutubeURL::*)(std::string)>(&UpdateYoutubeURL::Restart))
      .method("StartPlayYouTube", &UpdateYoutubeURL::StartPlayYouTube)
      .method("GotPlayeingVedio", &UpdateYoutubeURL::GotPlayeingVedio)
      .method("nextVedioPart", &UpdateYoutubeURL::nextVedioPart)
      .method("prevVedioPart", &UpdateYoutubeURL::prevVedioPart)
      .method("PlayPause", &UpdateYoutubeURL::PlayPause)
      .method("Replay", &UpdateYoutubeURL::Replay)
      .method("PartEnded", &UpdateYoutubeURL::PartEnded)
      .method("CantReachFileOnNet", &UpdateYoutubeURL::CantReachFileOnNet)
      .method("If_File_Found_ForYouTube", &UpdateYoutubeURL::If_File_Found_ForYouTube)
      .method("ReadFile_ForYouTube", &UpdateYoutubeURL::ReadFile_ForYouTube)
      .method("WriteFile", &UpdateYoutubeURL::WriteFile)
      .method("Cant_NoNet", &UpdateYoutubeURL::Cant_NoNet)
      .method("Cant_NoLocalFile_NoNet", &UpdateYoutubeURL::Cant_NoLocalFile_NoNet)
      .field("TraceText", &UpdateYoutubeURL::TraceText, engine::Wiring::Optional)
      .field("PlayPauseLabel", &UpdateYoutubeURL::PlayPauseLabel, engine::Wiring::Optional)
      .field("_YoutubePlayer", &UpdateYoutubeURL::_YoutubePlayer)
      .field("URLYouTubeVedios", &UpdateYoutubeURL::URLYouTubeVedios)
      .field("next_prev_btn", &UpdateYoutubeURL::next_prev_btn)
      .field("PleaseUpdateApp", &UpdateYoutubeURL::PleaseUpdateApp)
      .field("CoveredBy", &UpdateYoutubeURL::CoveredBy, engine::Wiring::Optional)
      .field("PrePath", &UpdateYoutubeURL::PrePath)
      .field("LinksFileWebPath", &UpdateYoutubeURL::LinksFileWebPath)
      .field("LinksFileLocalName", &UpdateYoutubeURL::LinksFileLocalName)
      .field("iS_OnLineVideos", &UpdateYoutubeURL::iS_OnLineVideos)
      .field("VedioPartID", &UpdateYoutubeURL::VedioPartID);
}
