/*
 * Plays frames as a chain of delayed calls: ShowFrame sets one sprite, advances tempIndex and
 * schedules itself again after rate, while Show and Hide cancel the pending call first.
 */
#include "framework/widgets/ImageFrameAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"

namespace rovane {

void ImageFrameAnimation::Show() {
  if (imageUI == nullptr || spriteList.empty()) {
    Log::Error("ImageFrameAnimation on " + gameObject().name() + " has no image or no frames to show");
    return;
  }
  CancelInvoke();
  imageUI->gameObject().SetActive(true);
  ShowFrame();
}

void ImageFrameAnimation::Hide() {
  CancelInvoke();
  if (imageUI != nullptr) imageUI->gameObject().SetActive(false);
}

void ImageFrameAnimation::ShowFrame() {
  // Wraps after the last frame, and also when the list has been replaced by a shorter one.
  if (tempIndex >= spriteList.size()) tempIndex = 0;
  imageUI->sprite = spriteList[tempIndex];
  ++tempIndex;
  Invoke([this] { ShowFrame(); }, rate);
}

}  // namespace rovane
