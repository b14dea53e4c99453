// The online video mode of UpdateYoutubeURL: once a network check has found the web reachable, a
// lesson's video links file is fetched from the content server, both off the main thread; its
// addresses become the lesson's parts, and a copy is kept in the links cache file of the
// persistent data folder, which serves when the server fails.

#include <algorithm>
#include <string>
#include <vector>

#include "catalog/AppSettings.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Trace.h"
#include "platform/net/HttpGet.h"
#include "platform/text/Split.h"
#include "platform/ui/Text.h"
#include "video/LinksFileBody.h"
#include "video/NetChcker.h"
#include "video/ReadWrtieTextFile.h"
#include "video/UpdateYoutubeURL.h"

using engine::cat;
using engine::trace;

namespace {

void traceParts(const std::vector<std::string>& parts) {
  trace(cat("Total vedios = ", parts.size()));
  trace(cat("URLInternetVeriosn 1= ", parts.empty() ? "" : parts.front()));
}

}  // namespace

std::string& UpdateYoutubeURL::DefaultPrePath = AppSettings::current().DefaultPrePath;
int& UpdateYoutubeURL::LinksFileTimeoutMs = AppSettings::current().LinksFileTimeoutMs;

void UpdateYoutubeURL::Restart(std::string URLPathFileName) {
  PleaseUpdateApp->setActive(false);
  if (!iS_OnLineVideos) return;
  ++lessonsStarted_;
  LinksFileWebPath = cat(PrePath, engine::Application::identifier(), "/", URLPathFileName,
                         ReadWrtieTextFile::extintion);
  trace(cat("LinksFileWebPath: ", LinksFileWebPath));
  LinksFileLocalName = URLPathFileName;
  startRoutine(fetchAfterNetworkCheck());
}

// The window keeps drawing while the probe runs on a worker thread; the fetch goes on when the
// probe answers or times out, as it would after a blocking check.
engine::Routine UpdateYoutubeURL::fetchAfterNetworkCheck() {
  const int lesson = lessonsStarted_;
  const std::string key = LinksFileLocalName;
  const engine::Task<engine::HttpResponse> probe = NetChcker::StartCheck(this);
  const engine::Result<engine::HttpResponse> answer = co_await probe;
  const bool reachable = NetChcker::FinishCheck(answer);
  // Scripts wait for this line before they go on with the lesson.
  trace(cat("Links file ", key, ": the network check answered"));
  // A later lesson has made its own check and fetches its own file.
  if (lesson != lessonsStarted_) {
    trace(cat("Dropped the network check of ", key, ", which answered after another lesson began"));
    co_return;
  }
  if (reachable)
    startRoutine(GetDataFromInternet());
  else
    Cant_NoNet();
}

engine::Routine UpdateYoutubeURL::GetDataFromInternet() {
  if (!iS_OnLineVideos) co_return;
  const int lesson = lessonsStarted_;
  const std::string key = LinksFileLocalName;
  co_await engine::WaitSeconds{0.2};

  engine::HttpGetOptions options;
  options.timeout = std::chrono::milliseconds(std::max(1, LinksFileTimeoutMs));
  options.maxBodyBytes = MaxLinksFileBytes + 1;  // one byte more tells a body that is too big
  const engine::Task<engine::HttpResponse> request =
      engine::httpGetAsync(this, LinksFileWebPath, options);
  const engine::Result<engine::HttpResponse> response = co_await request;

  // The learner has started another lesson or gone back to the list meanwhile.
  if (lesson != lessonsStarted_ || !object().activeInHierarchy()) {
    trace(cat("Dropped the links file of ", key, ", which came after the lesson was left"));
    co_return;
  }
  engine::Result<std::string> body = linksFileBody(response);
  if (!body) {
    trace(cat("Error .. ", body.error()));
    trace("Can't find file on this URL");
    CantReachFileOnNet();
    co_return;
  }
  trace(cat("Found on Internet: ", *body));
  if (body->find("<!DOCTYPE html>") != std::string::npos) {
    CantReachFileOnNet();
    co_return;
  }
  URLYouTubeVedios = text::splitAt(*body, "\n");
  traceParts(*URLYouTubeVedios);
  if (TraceText) TraceText->setText(URLYouTubeVedios->front());
  StartPlayYouTube();
  WriteFile();
}

void UpdateYoutubeURL::CantReachFileOnNet() {
  if (!iS_OnLineVideos) return;
  if (If_File_Found_ForYouTube())
    ReadFile_ForYouTube();
  else
    Cant_NoLocalFile_NoNet();
}

bool UpdateYoutubeURL::If_File_Found_ForYouTube() {
  return ReadWrtieTextFile::IsFileFound(LinksFileLocalName);
}

void UpdateYoutubeURL::ReadFile_ForYouTube() {
  if (!iS_OnLineVideos) return;
  trace("------------------> Read Data from file<------------------ ");
  std::vector<std::string> pieces =
      text::splitAt(ReadWrtieTextFile::ReadTxtFile(LinksFileLocalName), "\n");
  trace(cat("We read: ", pieces.front()));
  // The last piece is the empty one after the file's line terminator.
  pieces.pop_back();
  URLYouTubeVedios = std::move(pieces);
  traceParts(*URLYouTubeVedios);
  StartPlayYouTube();
}

void UpdateYoutubeURL::WriteFile() {
  if (!iS_OnLineVideos || !URLYouTubeVedios) return;
  trace("------------------> Saving Data <------------------ ");
  std::string text;
  for (const std::string& part : *URLYouTubeVedios) text += "\n" + part;
  trace(cat("Try to write Befor remove: ", text));
  text.erase(0, 1);
  trace(cat("Try to write: ", text));
  if (auto written = ReadWrtieTextFile::WriteTxtFile(LinksFileLocalName, text, false))
    trace("Data Saved Sucsess");
  else
    engine::traceError(
        cat("The links cache file of ", LinksFileLocalName, " was not saved: ", written.error()));
}

void UpdateYoutubeURL::Cant_NoNet() {
  if (iS_OnLineVideos) trace("NO INTERNET");
}

void UpdateYoutubeURL::Cant_NoLocalFile_NoNet() {
  if (!iS_OnLineVideos) return;
  trace("Can't find file LOCL AND (NO INTERNET OR BAD URL)");
  PleaseUpdateApp->setActive(true);
}
