/*
 * Picks a width or height match from the screen's shape and stores it in matchWidthOrHeight.
 * SetCanvasScaler also finds the canvas rectangle, so CanvasWidth and CanvasHeight return 0 until
 * it has run.
 */
#include "framework/widgets/UICanvasScaler.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace rovane {

// With a middleRate of 1.5, 1080x1920 (1.78) matches width and 768x1024 (1.33) height; turned to
// landscape, the two results swap.
std::optional<float> UICanvasScaler::MatchFor(int w, int h, float middleRate) {
  if (w <= 0 || h <= 0 || w == h) return std::nullopt;
  if (w < h) return static_cast<float>(h) / static_cast<float>(w) < middleRate ? kMatchHeight : kMatchWidth;
  return static_cast<float>(w) / static_cast<float>(h) < middleRate ? kMatchWidth : kMatchHeight;
}

void UICanvasScaler::SetCanvasScaler() {
  canvasScaler = gameObject().GetComponent<Canvas>();
  canvasRectTransform = gameObject().GetComponent<RectTransform>();
  if (canvasScaler == nullptr) {
    Log::Error("UICanvasScaler on " + gameObject().name() + " has no canvas");
    return;
  }
  if (canvasScaler->screenWidth <= 0 || canvasScaler->screenHeight <= 0) {
    Log::Error("UICanvasScaler: the screen has no size");
    return;
  }
  // A square screen yields no match, so the previous value stays.
  if (auto match = MatchFor(canvasScaler->screenWidth, canvasScaler->screenHeight, ScreenMiddleRate)) {
    matchWidthOrHeight = *match;
  }
}

float UICanvasScaler::CanvasWidth() const {
  return canvasRectTransform == nullptr ? 0.0f : canvasRectTransform->size().x;
}

float UICanvasScaler::CanvasHeight() const {
  return canvasRectTransform == nullptr ? 0.0f : canvasRectTransform->size().y;
}

}  // namespace rovane
