/*
 * Plays the splash movie and calls mainScene when it ends, is touched or is missing.
 */
#include "shell/launch/SplashVideo.h"

#include "engine/ui/AnimatedImage.h"
#include "engine/ui/Button.h"

namespace rovane {

void SplashVideo::Start() {
  if (touch != nullptr) touch->onClick.Subscribe([this] { Finish(); });
  if (video == nullptr) {
    Finish();
    return;
  }
  video->onFinished = [this] { Finish(); };
  video->Play();
}

void SplashVideo::Finish() {
  // Touch and movie end can both arrive; only the first counts.
  if (finished_) return;
  finished_ = true;
  if (video != nullptr) video->Stop();
  if (mainScene) mainScene();
}

}  // namespace rovane
