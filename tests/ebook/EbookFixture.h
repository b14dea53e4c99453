#pragma once
// Resources for the ebook and player tests, made once per test program with sox and ffmpeg:
//   sounds/a, sounds/b, sounds/c        0.5 s each (WAV, so their lengths are exact)
//   sounds/long                         3 s
//   ebook0/pages/p_1 ... p_120          120 small pictures, 4:3
//   ebook0/sounds/s_3, s_8              page sounds of pages 3 and 8, 0.5 s
//   web/sound.ogg                       the body a test web server answers with
// and a fixture that makes them the packaged resources, with the mixer following engine time.

#include <filesystem>
#include <string>

#include "platform/media/Mixer.h"
#include "platform/store/Resources.h"
#include "support/EngineFixture.h"

namespace ebook_tests {

const std::filesystem::path& fixtureFolder();
// The bytes of web/NAME.ogg (sound: half a second, long: 8 s), for a web server to answer with.
std::string webSoundBytes(const std::string& name = "sound");

class EbookFixture : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::Mixer::open(false);
    engine::Resources::setRoot(fixtureFolder());
  }
  void TearDown() override {
    engine::Mixer::close();
    EngineFixture::TearDown();
    engine::Resources::setRoot(HUROOF_SOURCE_DIR "/assets");
  }
};

}  // namespace ebook_tests
