#include "platform/media/WebDownload.h"

#include "platform/engine/MainThreadQueue.h"

namespace engine {
namespace {

struct Outcome {
  std::string error;
  long status = 0;
  AudioClipRef audioClip;
};

Outcome decode(HttpResponse response, const std::string& url) {
  Outcome out;
  out.status = response.status;
  if (!response.completed) {
    out.error = response.error;
  } else if (response.status < 200 || response.status > 299) {
    out.error = "HTTP status " + std::to_string(response.status);
  } else if (auto clip = AudioClip::fromBytes(std::move(response.body), url)) {
    out.audioClip = clip.value();
  } else {
    out.error = "not a sound (" + clip.error() + ")";
  }
  return out;
}

}  // namespace

WebDownloadRef downloadAudioClip(std::string url, HttpGetOptions options) {
  auto download = std::make_shared<WebDownload>();
  download->url = url;
  // The thread holds the download until its result has reached the main thread, so a download
  // that nobody waits for any more still ends cleanly.
  httpGetInBackground(std::move(url), options, [download](HttpResponse response) {
    auto outcome = std::make_shared<Outcome>(decode(std::move(response), download->url));
    MainThreadQueue::post([download, outcome] {
      download->error = std::move(outcome->error);
      download->status = outcome->status;
      download->audioClip = std::move(outcome->audioClip);
      download->completion->complete();
    });
  });
  return download;
}

}  // namespace engine
