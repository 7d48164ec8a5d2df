#include "sdl/Window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "sdl/OffscreenWindowTest.h"

namespace rovane {
namespace {

// SDL falls back to its offscreen driver when no display answers: a player would get an invisible
// game, so that only counts when asked for.
TEST(WindowDeathTest, WithoutADisplayNoWindowOpens) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto open = [] {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) ::unsetenv(name);
    std::string error;
    const auto window = Window::Open(Window::kDefaultWidth, Window::kDefaultHeight, error);
    std::cerr << error << '\n';
    std::exit(window ? EXIT_SUCCESS : EXIT_FAILURE);
  };
  EXPECT_EXIT(open(), ::testing::ExitedWithCode(EXIT_FAILURE), "no display \\(set DISPLAY or use --headless\\)");
}

using WindowTest = OffscreenWindowTest;

TEST_F(WindowTest, OpensOneWindowOfTheAskedSize) {
  EXPECT_EQ(window_->drawableWidth(), kWidth);
  EXPECT_EQ(window_->drawableHeight(), kHeight);
  EXPECT_FLOAT_EQ(window_->pointerScaleX(), 1.0f);
  EXPECT_STREQ(SDL_GetWindowTitle(window_->sdlWindow()), Window::kTitle);
  std::string error;
  EXPECT_EQ(Window::Open(kWidth, kHeight, error), nullptr);
  EXPECT_FALSE(error.empty());
  // Closed, it opens again.
  window_.reset();
  EXPECT_NE(window_ = Window::Open(kWidth, kHeight, error), nullptr) << error;
}

}  // namespace
}  // namespace rovane
