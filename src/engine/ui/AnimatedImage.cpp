/*
 * Steps an image through its animation's frames by summed delta time, from Play until the elapsed
 * time reaches the animation's length.
 */
#include "engine/ui/AnimatedImage.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"

namespace rovane {

void AnimatedImage::Play() {
  playing_ = true;
  elapsed_ = 0.0f;
  Show(0.0f);
}

void AnimatedImage::Update() {
  if (!playing_) return;
  elapsed_ += runtime().time().deltaTime();
  Show(elapsed_);
  if (elapsed_ < animation.Length()) return;
  // Cleared before the callback, so that onFinished may call Play and start another run.
  playing_ = false;
  if (onFinished) onFinished();
}

void AnimatedImage::Show(float elapsed) {
  if (image == nullptr || animation.frames.empty()) return;
  image->sprite = animation.frames[animation.FrameAt(elapsed)];
}

}  // namespace rovane
