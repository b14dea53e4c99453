#pragma once
// Asynchronous web requests: the GET runs on a thread of its own, and its result reaches the
// main thread through the main-thread queue, where a frame routine waits for it:
//
//   auto download = engine::downloadAudioClip(url);
//   co_await engine::WaitFor{download->completion};
//   if (download->error.empty()) source.setClip(download->audioClip);
//
// The fields are written on the main thread when the completion is set, never before, so the
// main thread reads them without locks. A download cannot be cancelled; whoever no longer wants
// its result drops it.

#include <memory>
#include <string>

#include "platform/engine/Routine.h"
#include "platform/media/AudioClip.h"
#include "platform/net/HttpGet.h"

namespace engine {

struct WebDownload {
  std::string url;
  CompletionRef completion = std::make_shared<Completion>();
  // Why the download failed (no answer, an HTTP error status, a body that is not what was asked
  // for); empty on success.
  std::string error;
  long status = 0;
  std::string text;        // downloadText: the body
  AudioClipRef audioClip;  // downloadAudioClip: the body decoded from memory; null on failure

  bool done() const { return completion->done(); }
};
using WebDownloadRef = std::shared_ptr<WebDownload>;

// Web sounds and texts take longer than a connectivity probe.
inline constexpr HttpGetOptions DownloadOptions{std::chrono::seconds(30), 64u << 20, true};

WebDownloadRef downloadText(std::string url, HttpGetOptions options = DownloadOptions);
// The sound is decoded on the download's thread too, so the main thread only takes the clip.
WebDownloadRef downloadAudioClip(std::string url, HttpGetOptions options = DownloadOptions);

}  // namespace engine
