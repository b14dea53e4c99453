#pragma once
// A web sound: downloaded and decoded from memory as a task on the worker pool, so the main
// thread only takes the finished clip. A frame routine of the owner awaits it:
//
//   engine::Task<engine::AudioClipRef> download = engine::downloadAudioClip(this, url);
//   engine::Result<engine::AudioClipRef> clip = co_await download;
//   if (clip) source.setClip(*clip);
//
// Whoever no longer wants a download cancels it, which ends its transfer.

#include <cstddef>
#include <string>

#include "platform/engine/Task.h"
#include "platform/media/AudioClip.h"
#include "platform/net/HttpGet.h"

namespace engine {

// The largest web sound taken; a body above it is refused, never cut and played as if whole.
inline constexpr std::size_t MaxWebSoundBytes = 64u << 20;

// A sound file takes longer than a connectivity probe; the body is bounded all the same, and read
// whole (a first read alone would cut a sound at a few kilobytes).
inline constexpr HttpGetOptions WebSoundOptions{std::chrono::seconds(30), MaxWebSoundBytes, false};

// The clip, or why there is none: no answer, an HTTP error status, a body above the bound, a body
// that is no sound. `options.maxBodyBytes` is the largest sound taken (0: any size): the download
// stops one byte past it and the sound is refused.
Task<AudioClipRef> downloadAudioClip(Handle<Component> owner, std::string url,
                                     HttpGetOptions options = WebSoundOptions);

}  // namespace engine
