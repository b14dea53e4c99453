// A picture file's bytes, decoded as the app decodes its packaged pictures.
#include "platform/media/Picture.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  (void)engine::decodePicture({data, size});
  return 0;
}
