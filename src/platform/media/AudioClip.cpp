/*
 * Builds clips by running a sound decoder into shared sample storage. A file is decoded up to its
 * first part on the calling thread, and a decoder with more to give is then handed to the
 * background thread, which fills the same storage the clip holds. Downloaded bytes are decoded to
 * their end before the clip exists. Resources are looked up first and then take the file path.
 */
#include "platform/media/AudioClip.h"

#include <algorithm>

#include "platform/engine/Trace.h"
#include "platform/media/AudioFormat.h"
#include "platform/media/BackgroundDecoding.h"
#include "platform/media/SoundDecoder.h"

namespace engine {
namespace {

// The part of a file's sound decoded before its clip is handed out.
constexpr std::int64_t FirstPartFrames = audio::SampleRate;

}  // namespace

AudioClip::AudioClip(std::string name, const Samples& samples)
    : AudioClip(std::move(name), std::make_shared<const ClipSamples>(samples), 0) {}

AudioClip::AudioClip(std::string name, std::shared_ptr<const ClipSamples> samples,
                     std::int64_t expectedFrames)
    : name_(std::move(name)), frames_(expectedFrames), samples_(std::move(samples)) {}

// Stores the decoded count once the samples are complete, so it outlives their release. If they
// are released before a call has seen them complete, the expected count stays.
std::int64_t AudioClip::frameCount() const {
  if (samples_ && samples_->complete()) frames_ = samples_->frames();
  return frames_;
}

double AudioClip::length() const { return audio::secondsOf(frameCount()); }

Result<std::shared_ptr<AudioClip>> AudioClip::fromFile(const std::filesystem::path& file) {
  auto decoder = SoundDecoder::openFile(file);
  if (!decoder) return Failure(decoder.error());
  auto samples = std::make_shared<ClipSamples>();
  const bool whole = decoder->decodeUntil(*samples, FirstPartFrames);
  if (samples->frames() == 0) return Failure("no sound could be decoded");
  // A file that declares less than its first part holds (or nothing) is at least that long.
  const std::int64_t expected = std::max(decoder->declaredFrames(), samples->frames());
  // The decoding thread gets only a weak reference; the clip made next holds the samples and so
  // keeps the decoding going.
  if (!whole) decodeInBackground(std::move(decoder).take(), samples);
  return std::make_shared<AudioClip>(file.stem().string(), std::move(samples), expected);
}

Result<std::shared_ptr<AudioClip>> AudioClip::fromBytes(std::string bytes, std::string name) {
  auto decoder = SoundDecoder::openBytes(std::move(bytes));
  if (!decoder) return Failure(decoder.error());
  auto samples = std::make_shared<ClipSamples>();
  // A few megabytes of a sound at a low rate decode to gigabytes: one frame past the bound is
  // enough to refuse it.
  constexpr std::int64_t MaxFrames = std::int64_t{MaxDownloadedSeconds} * audio::SampleRate;
  // The bound is 300 × 48000 = 14,400,000 frames: a sound of exactly that length passes, one frame
  // more is refused.
  decoder->decodeUntil(*samples, MaxFrames + 1);
  const std::int64_t frames = samples->frames();
  if (frames == 0) return Failure("no sound could be decoded");
  if (frames > MaxFrames)
    return Failure(cat("the sound is longer than ", MaxDownloadedSeconds, " seconds"));
  return std::make_shared<AudioClip>(std::move(name), std::move(samples), frames);
}
Result<std::shared_ptr<AudioClip>> AudioClip::fromResource(std::string_view relativePath,
                                                           ResourceKind kind) {
  auto file = Resources::find(relativePath, kind);
  if (!file) return Failure("no such resource");
  return fromFile(*file);
}

// Looks the resource up itself instead of calling fromResource(), whose failure would not tell a
// missing sound, which stays silent, from an undecodable one.
AudioClipRef loadAudioClip(std::string_view relativePath) {
  auto file = Resources::find(relativePath, ResourceKind::AudioClip);
  if (!file) return nullptr;
  auto clip = AudioClip::fromFile(*file);
  if (!clip) trace(cat("Sound could not be decoded: ", relativePath, " (", clip.error(), ")"));
  return clip ? clip.value() : nullptr;
}

}  // namespace engine
