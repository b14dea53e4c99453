/*
 * Turns PNG and JPEG bytes into textures of tightly packed RGBA rows, and RGBA rows into a PNG
 * file. libpng's simplified calls report failure by returning zero, while libjpeg reports it
 * through a callback that jumps back into decodeJpeg(). Either way the caller gets a Failure and
 * no half-filled texture.
 */
#include "platform/media/PictureCodecs.h"

#include <jpeglib.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>

namespace engine {
namespace {

// libjpeg reports a fatal error through this callback, which must not return.
struct JpegError {
  // Must stay the first member: libjpeg hands back a pointer to it, which jpegFailed() casts to
  // the whole JpegError.
  jpeg_error_mgr manager;
  std::jmp_buf escape;
};

[[noreturn]] void jpegFailed(j_common_ptr info) {
  std::longjmp(reinterpret_cast<JpegError*>(info->err)->escape, 1);
}

// Warnings are dropped and decoding goes on, so slightly damaged data can still give a picture.
void jpegQuiet(j_common_ptr, int) {}

}  // namespace

Result<TextureRef> decodePng(std::span<const std::uint8_t> bytes) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
    return Failure("broken");
  // Set before the buffer is sized, as PNG_IMAGE_SIZE depends on it: 100 x 50 pixels of RGBA take
  // 20000 bytes.
  image.format = PNG_FORMAT_RGBA;
  auto texture = std::make_shared<Texture>();
  texture->width = static_cast<int>(image.width);
  texture->height = static_cast<int>(image.height);
  texture->pixels.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, texture->pixels.data(), 0, nullptr)) {
    png_image_free(&image);
    return Failure("broken");
  }
  texture->touch();
  return texture;
}

Result<TextureRef> decodeJpeg(std::span<const std::uint8_t> bytes) {
  jpeg_decompress_struct info{};
  JpegError error{};
  info.err = jpeg_std_error(&error.manager);
  error.manager.error_exit = jpegFailed;
  error.manager.emit_message = jpegQuiet;
  // Nothing with a destructor lives between here and the jump back.
  auto texture = std::make_shared<Texture>();
  // Returns 0 at first and 1 when jpegFailed() jumps here. It comes before
  // jpeg_create_decompress(), which can already fail; `info` starts zeroed, so it can be destroyed
  // even then.
  if (setjmp(error.escape)) {
    jpeg_destroy_decompress(&info);
    return Failure("broken");
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  // Set after the header, whose reading chooses a default output format, and before the start,
  // which acts on it. JPEG has no alpha, so it is filled in as opaque.
  info.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&info);
  texture->width = static_cast<int>(info.output_width);
  texture->height = static_cast<int>(info.output_height);
  const std::size_t rowBytes = static_cast<std::size_t>(info.output_width) * 4;
  texture->pixels.resize(rowBytes * info.output_height);
  while (info.output_scanline < info.output_height) {
    // jpeg_read_scanlines() moves output_scanline on, which picks the next row here and ends the
    // loop.
    JSAMPROW row = texture->pixels.data() + rowBytes * info.output_scanline;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  texture->touch();
  return texture;
}

Result<void> writePng(const std::filesystem::path& file, const std::uint8_t* rgba, int width,
                      int height, std::ptrdiff_t rowBytes) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGBA;
  // rowBytes may be more than width * 4 when rows are padded; the zero before `rgba` says the
  // samples are 8-bit already.
  if (!png_image_write_to_file(&image, file.string().c_str(), 0, rgba,
                               static_cast<png_int_32>(rowBytes), nullptr))
    return Failure(image.message);
  return {};
}

}  // namespace engine
