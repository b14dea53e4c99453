#pragma once
// Where sounds finish decoding after their first part: one thread takes every unfinished sound in
// turn, a part at a time, so a sound that starts later does not wait for a long one before it,
// and drops a sound as soon as nothing holds its samples any more (a sound replaced or released
// while it still decodes costs nothing more).

#include <cstddef>
#include <memory>

#include "platform/media/ClipSamples.h"
#include "platform/media/SoundDecoder.h"

namespace engine {

void decodeInBackground(std::unique_ptr<SoundDecoder> decoder, std::weak_ptr<ClipSamples> into);

// The sounds still decoding in the background.
std::size_t soundsDecodingInBackground();

// Ends the decoding thread; the sounds it had not finished end where they are. Called before the
// process ends, so the thread does not outlive what it decodes into.
void stopBackgroundDecoding();

}  // namespace engine
