#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "sdl/Window.h"

namespace rovane {

// Tests with a real window on SDL's offscreen video driver, which renders without an X server.
class OffscreenWindowTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 200;
  static constexpr int kHeight = 300;

  void SetUp() override {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string error;
    window_ = Window::Open(kWidth, kHeight, error);
    if (!window_) GTEST_SKIP() << "SDL's offscreen video driver cannot start: " << error;
  }

  std::unique_ptr<Window> window_;
};

}  // namespace rovane
