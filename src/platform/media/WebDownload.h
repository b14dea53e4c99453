#pragma once
// A web sound: downloaded on a thread of its own and decoded from memory there, so the main
// thread only takes the finished clip. A frame routine waits for it:
//
//   auto download = engine::downloadAudioClip(url);
//   co_await engine::WaitFor{download->completion};
//   if (download->audioClip) source.setClip(download->audioClip.value());
//
// The fields are written on the main thread when the completion is set, never before, so they
// are read without locks. A download cannot be cancelled; whoever no longer wants it drops it.

#include <cstddef>
#include <memory>
#include <string>

#include "platform/engine/Routine.h"
#include "platform/media/AudioClip.h"
#include "platform/net/HttpGet.h"

namespace engine {

struct WebDownload {
  std::string url;
  CompletionRef completion = std::make_shared<Completion>();
  // The clip, or why there is none: no answer, an HTTP error status, a body above the bound, a
  // body that is no sound.
  Result<AudioClipRef> audioClip = Failure("not downloaded yet");
  long status = 0;  // 0 without an answer

  bool done() const { return completion->done(); }
};
using WebDownloadRef = std::shared_ptr<WebDownload>;

// The largest web sound taken; a body above it is refused, never cut and played as if whole.
inline constexpr std::size_t MaxWebSoundBytes = 64u << 20;

// A sound file takes longer than a connectivity probe; the body is bounded all the same, and read
// whole (a first read alone would cut a sound at a few kilobytes).
inline constexpr HttpGetOptions WebSoundOptions{std::chrono::seconds(30), MaxWebSoundBytes, false};

// `options.maxBodyBytes` is the largest sound taken (0: any size): the download stops one byte
// past it and the sound is refused.
WebDownloadRef downloadAudioClip(std::string url, HttpGetOptions options = WebSoundOptions);

}  // namespace engine
