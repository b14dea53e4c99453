// An open lesson covers the video view with its opaque panel: the renderer draws nothing of what
// lies under it, and the frame is the same, byte for byte, as when every graphic is drawn.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/backend/Renderer.h"
#include "shell/ShellFixture.h"

namespace {

class LessonDrawing : public testing_support::ShellFixture {
 protected:
  // The frame's pixels, and how many graphics it took.
  std::pair<std::vector<Uint8>, std::size_t> frame(bool skipCovered) {
    backend_->draw(*engine::SceneManager::current());  // the renderer exists after a first draw
    backend_->renderer()->skipCovered = skipCovered;
    SDL_Surface* surface = backend_->draw(*engine::SceneManager::current());
    EXPECT_NE(surface, nullptr);
    if (!surface) return {};
    const auto* pixels = static_cast<const Uint8*>(surface->pixels);
    return {std::vector<Uint8>(pixels, pixels + surface->pitch * surface->h),
            backend_->renderer()->drawnCount()};
  }
};

TEST_F(LessonDrawing, WhatTheOpenLessonCoversIsNotDrawnAndTheFrameIsUnchanged) {
  copyLesson(2);
  const std::string video = "AppData/videos/u1l2w1.mp4";
  std::filesystem::create_directories((root_ / video).parent_path());
  std::filesystem::copy_file(std::filesystem::path(HUROOF_SOURCE_DIR) / "assets" / video,
                             root_ / video);
  MainHandeler& main = startMain();
  main.setVedioAndPlay(1);
  ASSERT_TRUE(framesUntil([&] { return shown("YoutubePlayerContainer"); }));
  frames(30);
  const auto [videoAll, videoAllCount] = frame(false);
  const auto [videoSkipping, videoCount] = frame(true);
  EXPECT_EQ(videoSkipping, videoAll);

  ASSERT_TRUE(framesUntil([&] { return main.CurrntLessonHaseQuestions; }));
  main.startQuestions();
  ASSERT_TRUE(framesUntil([&] { return shown("AllLessonsPannel"); }));
  frames(120);
  ASSERT_TRUE(shown("YoutubePlayerContainer"));
  const auto [lessonAll, lessonAllCount] = frame(false);
  const auto [lessonSkipping, lessonCount] = frame(true);
  EXPECT_TRUE(lessonSkipping == lessonAll)
      << "the frame changed when covered graphics were skipped";
  // Everything of the video view lies under the lesson: skipping drops at least all of it.
  EXPECT_LE(lessonCount + videoAllCount, lessonAllCount);
}

}  // namespace
