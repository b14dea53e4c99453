#include "platform/media/Mixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/engine/Context.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Time.h"
#include "platform/engine/Trace.h"
#include "platform/media/AudioFormat.h"
#include "platform/media/VideoPlayer.h"

namespace engine {
namespace {

constexpr std::int64_t NanosPerSecond = 1'000'000'000;

struct MixerState {
  std::mutex mutex;
  std::vector<std::weak_ptr<Voice>> voices;
  SDL_AudioDeviceID device = 0;
  bool open = false;
  bool systemAdded = false;
  std::int64_t lastFrame = -1;
  std::int64_t carry = 0;  // frame remainder of engine time, in nanoseconds × sample rate
  float master = 1.0f;
};

MixerState& state() { return Context::current().part<MixerState>(); }

void mixVoice(Voice& v, float* out, std::int64_t frames, float master) {
  const float volume = v.volume * master;
  if (v.streamed) {
    v.queued.take(out, static_cast<std::size_t>(frames * audio::Channels), volume);
    return;
  }
  if (!v.samples) {
    v.playing = false;
    return;
  }
  std::int64_t done = 0;
  while (done < frames && v.playing) {
    const std::int64_t from = v.position;
    const auto mixed = v.samples->mixInto(out ? out + done * audio::Channels : nullptr, from,
                                          frames - done, volume);
    done += mixed.frames;
    v.position += mixed.frames;
    if (mixed.atEnd) {
      v.position = 0;
      const bool empty = from == 0 && mixed.frames == 0;
      if (!v.loop || empty) v.playing = false;
    } else if (done < frames) {
      return;  // not decoded yet: silence until it is
    }
  }
}

// Engine time plays what it plays in every run: the frames a step takes are decoded first, and one
// more, so that a sound ending with the step is known to end there. The wait is made without the
// mixer's lock, which a video's decoding thread takes to queue its sound; without a device only
// the main thread moves the clips' voices on.
void waitForDecoding(std::int64_t frames) {
  std::vector<std::pair<std::shared_ptr<const ClipSamples>, std::int64_t>> unfinished;
  {
    auto guard = Mixer::lock();
    for (auto& weak : state().voices)
      if (auto v = weak.lock(); v && v->playing && v->samples && !v->samples->complete())
        unfinished.emplace_back(v->samples, v->position + frames + 1);
  }
  for (const auto& [samples, needed] : unfinished) samples->waitFor(needed);
}

// From here on the device's thread sees the voice.
std::shared_ptr<Voice> mixIn(std::shared_ptr<Voice> voice) {
  auto guard = Mixer::lock();
  auto& voices = state().voices;
  std::erase_if(voices, [](const std::weak_ptr<Voice>& v) { return v.expired(); });
  voices.push_back(voice);
  return voice;
}

void deviceCallback(void*, Uint8* stream, int bytes) {
  auto* out = reinterpret_cast<float*>(stream);
  const std::int64_t frames = bytes / static_cast<int>(sizeof(float) * audio::Channels);
  std::fill(out, out + frames * audio::Channels, 0.0f);
  auto guard = Mixer::lock();
  Mixer::mix(out, frames);
  for (std::int64_t i = 0; i < frames * audio::Channels; ++i)
    out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace

void Mixer::open(bool withDevice) {
  MixerState& s = state();
  if (s.open) return;
  s.open = true;
  s.lastFrame = -1;
  s.carry = 0;
  if (withDevice) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
      SDL_AudioSpec want{};
      want.freq = audio::SampleRate;
      want.format = AUDIO_F32SYS;
      want.channels = audio::Channels;
      want.samples = 1024;
      want.callback = deviceCallback;
      s.device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    }
    if (s.device)
      SDL_PauseAudioDevice(s.device, 0);
    else
      trace(cat("No audio device, sound follows engine time: ", SDL_GetError()));
  }
  // The frame loop keeps its systems until cleared; both steps ignore a second call in one frame,
  // so registering on every open is harmless. Pictures are presented after the voices advance.
  FrameLoop::addSystem(&Mixer::update);
  FrameLoop::addSystem(&VideoPlayer::presentAll);
  FrameLoop::addAwakeCheck(&Mixer::anyPlaying);
}

bool Mixer::anyPlaying() {
  auto guard = lock();
  for (auto& weak : state().voices)
    if (auto v = weak.lock(); v && v->playing) return true;
  return false;
}

void Mixer::close() {
  MixerState& s = state();
  if (!s.open) return;
  if (s.device) {
    SDL_CloseAudioDevice(s.device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.device = 0;
  }
  s.open = false;
}

bool Mixer::isOpen() { return state().open; }
bool Mixer::hasDevice() { return state().device != 0; }

void Mixer::update() {
  MixerState& s = state();
  if (!s.open || Time::frameCount() == s.lastFrame) return;
  s.lastFrame = Time::frameCount();
  if (!s.device) {
    // Whole frames of engine time; the remainder carries to the next frame so nothing drifts.
    const std::int64_t nanos = std::llround(Time::unscaledDeltaTime() * NanosPerSecond);
    s.carry += nanos * audio::SampleRate;
    const std::int64_t frames = s.carry / NanosPerSecond;
    s.carry %= NanosPerSecond;
    waitForDecoding(frames);
    auto guard = lock();
    mix(nullptr, frames);
  }
}

std::shared_ptr<Voice> Mixer::addVoice() { return mixIn(std::make_shared<Voice>()); }

std::shared_ptr<Voice> Mixer::addStreamedVoice() {
  auto voice = std::make_shared<Voice>();
  voice->streamed = true;
  return mixIn(std::move(voice));
}

std::unique_lock<std::mutex> Mixer::lock() { return std::unique_lock(state().mutex); }

void Mixer::mix(float* out, std::int64_t frames) {
  MixerState& s = state();
  for (auto& weak : s.voices)
    if (auto voice = weak.lock(); voice && voice->playing) mixVoice(*voice, out, frames, s.master);
}

void Mixer::setMasterVolume(float volume) {
  const auto held = lock();
  state().master = std::clamp(volume, 0.0f, 1.0f);
}

float Mixer::masterVolume() {
  const auto held = lock();
  return state().master;
}

}  // namespace engine
