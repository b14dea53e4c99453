/*
 * Runs each download on a detached thread of its own, then posts the result to the main-thread
 * queue. The worker fills a private Outcome and reads only the url of the shared WebDownload; the
 * posted closure alone writes the result fields, so they need no lock. The two public functions
 * differ just in the work they pass in: fetch, or fetch and decode.
 */
#include "platform/net/WebDownload.h"

#include <thread>

#include "platform/engine/MainThreadQueue.h"

namespace engine {
namespace {

struct Outcome {
  std::string error;
  long status = 0;
  std::string text;
  AudioClipRef audioClip;
};

// A status outside 200 to 299 becomes an error and its body is dropped: a 404 gives status 404,
// "HTTP status 404" and empty text.
Outcome fetch(const std::string& url, const HttpGetOptions& options) {
  HttpResponse response = httpGet(url, options);
  Outcome out;
  out.status = response.status;
  if (!response.completed)
    out.error = response.error;
  else if (response.status < 200 || response.status > 299)
    out.error = "HTTP status " + std::to_string(response.status);
  else
    out.text = std::move(response.body);
  return out;
}

template <typename Work>
WebDownloadRef startDownload(std::string url, Work work) {
  auto download = std::make_shared<WebDownload>();
  download->url = std::move(url);
  // The thread holds the download until its result has been handed to the main thread, so a
  // download that nobody waits for any more still ends cleanly.
  std::thread([download, work = std::move(work)]() mutable {
    auto outcome = std::make_shared<Outcome>(work(download->url));
    MainThreadQueue::post([download, outcome] {
      download->error = std::move(outcome->error);
      download->status = outcome->status;
      download->text = std::move(outcome->text);
      download->audioClip = std::move(outcome->audioClip);
      // Comes last, so whoever waits on the completion finds every field filled.
      download->completion->complete();
    });
  }).detach();
  return download;
}

}  // namespace

WebDownloadRef downloadText(std::string url, HttpGetOptions options) {
  return startDownload(std::move(url),
                       [options](const std::string& address) { return fetch(address, options); });
}

WebDownloadRef downloadAudioClip(std::string url, HttpGetOptions options) {
  return startDownload(std::move(url), [options](const std::string& address) {
    Outcome out = fetch(address, options);
    // A failed fetch keeps its own error and never reaches the decoder.
    if (!out.error.empty()) return out;
    auto clip = AudioClip::fromBytes(std::move(out.text), address);
    // A moved-from string has no specified content; clearing it leaves text empty for sounds.
    out.text.clear();
    if (clip)
      out.audioClip = clip.value();
    else
      out.error = "not a sound (" + clip.error() + ")";
    return out;
  });
}

}  // namespace engine
