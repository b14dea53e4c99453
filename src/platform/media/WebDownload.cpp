#include "platform/media/WebDownload.h"

#include "platform/engine/MainThreadQueue.h"

namespace engine {
namespace {

struct Outcome {
  Result<AudioClipRef> audioClip;
  long status = 0;
};

Outcome decode(Result<HttpResponse> answer, const std::string& url, std::size_t maxBytes) {
  if (!answer) return {Failure(answer.error())};
  HttpResponse response = std::move(answer).take();
  if (response.status < 200 || response.status > 299)
    return {Failure("HTTP status " + std::to_string(response.status)), response.status};
  if (maxBytes != 0 && response.body.size() > maxBytes)
    return {Failure("the sound is larger than " + std::to_string(maxBytes) + " bytes"),
            response.status};
  auto clip = AudioClip::fromBytes(std::move(response.body), url);
  if (!clip) return {Failure("not a sound (" + clip.error() + ")"), response.status};
  return {clip.value(), response.status};
}

}  // namespace

WebDownloadRef downloadAudioClip(std::string url, HttpGetOptions options) {
  auto download = std::make_shared<WebDownload>();
  download->url = url;
  const std::size_t maxBytes = options.maxBodyBytes;
  // One byte more than the bound tells a sound that is too large from one that just fits.
  if (maxBytes != 0) options.maxBodyBytes = maxBytes + 1;
  // The thread holds the download until its result has reached the main thread, so a download
  // that nobody waits for any more still ends cleanly.
  httpGetInBackground(std::move(url), options, [download, maxBytes](Result<HttpResponse> response) {
    auto outcome = std::make_shared<Outcome>(decode(std::move(response), download->url, maxBytes));
    MainThreadQueue::post([download, outcome] {
      download->status = outcome->status;
      download->audioClip = std::move(outcome->audioClip);
      download->completion->complete();
    });
  });
  return download;
}

}  // namespace engine
