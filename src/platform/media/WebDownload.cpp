/*
 * Fetches a sound and decodes it within one task, so the awaiting side gets either a finished clip
 * or the reason for the failure. decode() checks the transfer, the status and the size before it
 * tries the bytes as a sound.
 */
#include "platform/media/WebDownload.h"

namespace engine {
namespace {

Result<AudioClipRef> decode(Result<HttpResponse> answer, const std::string& url,
                            std::size_t maxBytes) {
  HttpResponse response = TRY(std::move(answer));
  if (response.status < 200 || response.status > 299)
    return Failure("HTTP status " + std::to_string(response.status));
  // With a bound of 100, a body of 101 bytes is refused here; 0 switches the check off.
  if (maxBytes != 0 && response.body.size() > maxBytes)
    return Failure("the sound is larger than " + std::to_string(maxBytes) + " bytes");
  auto clip = AudioClip::fromBytes(std::move(response.body), url);
  if (!clip) return Failure("not a sound (" + clip.error() + ")");
  return clip.value();
}

}  // namespace

Task<AudioClipRef> downloadAudioClip(Handle<Component> owner, std::string url,
                                     HttpGetOptions options) {
  const std::size_t maxBytes = options.maxBodyBytes;
  // One byte more than the bound tells a sound that is too large from one that just fits.
  if (maxBytes != 0) options.maxBodyBytes = maxBytes + 1;
  // maxBytes travels separately because options now holds the raised bound.
  return runTask(owner, [url = std::move(url), options, maxBytes](const std::atomic<bool>& stop) {
    return decode(httpGet(url, options, &stop), url, maxBytes);
  });
}

}  // namespace engine
