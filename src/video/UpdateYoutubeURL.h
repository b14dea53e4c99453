#pragma once
// The video component of the main scene: makes a lesson's list of video parts and plays them one
// at a time, with next-part and previous-part controls. Local mode: packaged clips named after
// unit, lesson and part ("AppData/videos/u1l3w2"); online mode: the addresses of the lesson's
// video links file.

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Registry.h"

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
  // FIXME: the publisher's server is a setting of the release; this is a placeholder.
  std::string PrePath = "https://huroof.example.com/AssetBundle/you_tube_links/";
  std::string LinksFileWebPath;
  std::string LinksFileLocalName;
  bool iS_OnLineVideos = false;
  int VedioPartID = 0;

  void start() override;

  void Restart(int UnitID, int LessonID, int LessonPartsCount);
  void Restart(std::string URLPathFileName);
  void StartPlayYouTube();
  void GotPlayeingVedio();
  void nextVedioPart();
  void prevVedioPart();

  static void bind(engine::ClassBinder<UpdateYoutubeURL>& b);
};

// "AppData/videos/u1l3w2": part 2 of lesson 3 of unit 1, all numbers 1-based.
std::string localVideoPartPath(int unitNumber, int lessonNumber, int partNumber);
