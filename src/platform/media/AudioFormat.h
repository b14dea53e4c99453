#pragma once
// The one format all sound has inside the engine: what the mixer plays and what clips hold.
// Interleaved 32-bit float stereo at 48 kHz.

#include <cstdint>

namespace engine::audio {

inline constexpr int SampleRate = 48000;
inline constexpr int Channels = 2;

inline double secondsOf(std::int64_t frames) { return static_cast<double>(frames) / SampleRate; }

}  // namespace engine::audio
