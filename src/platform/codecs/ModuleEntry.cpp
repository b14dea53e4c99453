// The entry points of the codecs module (libhuroof_codecs.so): the tables of its functions that
// the program looks up by name (platform/engine/Module.h).

#include "platform/codecs/ModuleEntry.h"

#include <mutex>

#include "platform/codecs/CurlTransfer.h"
#include "platform/codecs/InputSoundDecoder.h"
#include "platform/codecs/VideoDecodeSession.h"
#include "platform/net/HttpTransfer.h"

namespace engine {
namespace {

MediaHost host;

}  // namespace

const MediaHost& mediaHost() { return host; }

}  // namespace engine

extern "C" __attribute__((visibility("default"))) const engine::MediaCodecs* huroof_media_codecs(
    const engine::MediaHost* host) {
  static const engine::MediaCodecs table = [host] {
    engine::host = *host;
    return engine::MediaCodecs{engine::openSoundFile, engine::openSoundBytes,
                               engine::runVideoDecoder};
  }();
  return &table;
}

extern "C" __attribute__((visibility("default"))) const engine::HttpTransfer*
huroof_http_transfer() {
  static const engine::HttpTransfer table = [] {
    engine::initCurl();
    return engine::HttpTransfer{engine::curlGet};
  }();
  return &table;
}
