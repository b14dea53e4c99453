#pragma once
// The video component of the main scene: makes a lesson's list of video parts and plays them one
// at a time, with next-part and previous-part controls. Local mode: packaged clips named after
// unit, lesson and part ("AppData/videos/u1l3w2"); online mode: the addresses of the lesson's
// video links file, fetched from the content server and kept in a links cache file
// (VideoLinksFile.cpp).

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Routine.h"

namespace engine {
class SceneObject;
class Text;
class VideoPlayer;
}  // namespace engine

class UpdateYoutubeURL : public engine::CloneableComponent<UpdateYoutubeURL> {
 public:
  engine::Handle<engine::Text> TraceText;
  engine::Handle<engine::VideoPlayer> _YoutubePlayer;
  // Absent until a scene gives one or a lesson starts.
  std::optional<std::vector<std::string>> URLYouTubeVedios;
  engine::Handle<engine::SceneObject> next_prev_btn;
  engine::Handle<engine::SceneObject> PleaseUpdateApp;
  // The lesson screen: a part that arrives while it is shown over the video waits there, ready,
  // and plays when the video view comes back, instead of sounding under the lesson.
  engine::Handle<engine::SceneObject> CoveredBy;
  // Where the video links files lie (--content-server, a view of the current AppSettings): one
  // folder per application identifier.
  static std::string& DefaultPrePath;

  std::string PrePath = DefaultPrePath;
  std::string LinksFileWebPath;
  std::string LinksFileLocalName;
  bool iS_OnLineVideos = false;
  int VedioPartID = 0;

  void start() override;

  void Restart(int UnitID, int LessonID, int LessonPartsCount);
  void Restart(std::string URLPathFileName);
  // Opens the first part of a local lesson's video ahead of its Restart.
  void PreloadFirstPart(int UnitID, int LessonID);
  void StartPlayYouTube();
  void GotPlayeingVedio();
  void nextVedioPart();
  void prevVedioPart();

  // The video view's own controls. PlayPause pauses a playing part, and plays a paused one from
  // where it was, or an ended one from its start; Replay plays the current part from its start.
  void PlayPause();
  void Replay();
  bool PartEnded() const;
  // The play/pause control's label, kept true to the player: "II" while it plays, else "▶".
  engine::Handle<engine::Text> PlayPauseLabel;
  void update() override;

  // The online video mode: the lesson's video links file and its cache.
  engine::Routine GetDataFromInternet();
  void CantReachFileOnNet();
  bool If_File_Found_ForYouTube();
  void ReadFile_ForYouTube();
  void WriteFile();
  void Cant_NoNet();
  void Cant_NoLocalFile_NoNet();

  // The longest the download of a links file may take, in milliseconds (--links-timeout): a few
  // lines come well within it, and a server that is silent or sends a byte now and then is
  // given up at its end, for the links cache.
  static int& LinksFileTimeoutMs;

  // The largest body taken for a links file; a bigger one is a failed download.
  static constexpr std::size_t MaxLinksFileBytes = 1 << 20;

  static void bind(engine::ClassBinder<UpdateYoutubeURL>& b);

 private:
  // The rest of the online Restart, once the network check has answered.
  engine::Routine fetchAfterNetworkCheck();

  // Counts the lessons started, so a links file that arrives after the learner has moved on
  // (another lesson, or back to the list) is recognised and dropped.
  int lessonsStarted_ = 0;
};
