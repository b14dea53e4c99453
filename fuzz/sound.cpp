// A sound file's bytes, decoded as a downloaded sound is.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/media/AudioClip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  (void)engine::AudioClip::fromBytes(std::string(reinterpret_cast<const char*>(data), size),
                                     "fuzz");
  return 0;
}
