#pragma once

#include <optional>

#include "engine/core/Component.h"

namespace rovane {

class Canvas;
class RectTransform;

// Chooses whether the canvas fits the screen's width or its height: a portrait screen taller than
// 16:9 (or a landscape one wider) fits the width (portrait) or the height (landscape).
class UICanvasScaler : public Component {
 public:
  static constexpr float kMatchWidth = 0.0f;
  static constexpr float kMatchHeight = 1.0f;
  static constexpr float kScreenMiddleRate = 1.778f;

  Canvas* canvasScaler = nullptr;
  RectTransform* canvasRectTransform = nullptr;
  float ScreenMiddleRate = kScreenMiddleRate;
  // What the scaler matches: 0 the width, 1 the height.
  float matchWidthOrHeight = kMatchWidth;

  void Start() override { SetCanvasScaler(); }
  void SetCanvasScaler();
  float CanvasWidth() const;
  float CanvasHeight() const;

  // The match for a screen of w × h pixels; none for a square (or empty) screen, which keeps it.
  static std::optional<float> MatchFor(int w, int h, float middleRate);
};

}  // namespace rovane
