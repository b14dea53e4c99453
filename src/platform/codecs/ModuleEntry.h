#pragma once
// The codecs module's side of its entry points: the host table the program handed in.

#include "platform/media/MediaCodecs.h"

namespace engine {

const MediaHost& mediaHost();

}  // namespace engine
