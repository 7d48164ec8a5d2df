#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/physics/Rect2D.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace rovane {

inline void PrintTo(const Rect2D& r, std::ostream* os) {
  *os << "[" << r.xMin << ", " << r.yMin << " .. " << r.xMax << ", " << r.yMax << "]";
}

// Layout sums a few products of canvas-sized numbers: a hundredth of a pixel of slack.
inline constexpr float kRectTolerance = 1e-2f;

MATCHER_P(RectNear, expected, "is near " + testing::PrintToString(expected)) {
  return std::abs(arg.xMin - expected.xMin) <= kRectTolerance && std::abs(arg.yMin - expected.yMin) <= kRectTolerance &&
         std::abs(arg.xMax - expected.xMax) <= kRectTolerance && std::abs(arg.yMax - expected.yMax) <= kRectTolerance;
}

inline std::shared_ptr<const Sprite> MakeSprite(const std::string& name, int width = 0, int height = 0) {
  return std::make_shared<const Sprite>(Sprite{name, name + ".png", width, height});
}

// A runtime whose scene "Game" holds one canvas: the 1080 x 1920 reference drawn into a 540 x 960
// window, half a window pixel per canvas unit.
class UiScene {
 public:
  static constexpr int kWindowWidth = 540;
  static constexpr int kWindowHeight = 960;

  UiScene() { canvas.SetScreenSize(kWindowWidth, kWindowHeight); }

  // An object laid out at a fixed rectangle, in canvas units from its parent's bottom-left corner.
  GameObject& Box(const std::string& name, const Rect2D& inParent, GameObject* parent = nullptr) {
    GameObject& object = runtime.activeScene().CreateObject(name, parent == nullptr ? &root : parent);
    auto& rect = object.AddComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = Vector3{};
    rect.anchoredPosition = {inParent.xMin, inParent.yMin, 0.0f};
    rect.sizeDelta = {inParent.xMax - inParent.xMin, inParent.yMax - inParent.yMin, 0.0f};
    return object;
  }

  Image& ImageBox(const std::string& name, const Rect2D& inParent, GameObject* parent = nullptr) {
    Image& image = Box(name, inParent, parent).AddComponent<Image>();
    image.sprite = MakeSprite(name);
    return image;
  }

  // A point in canvas units (y up) as the window reports it (y down).
  Vector3 Screen(float canvasX, float canvasY) const {
    const float scale = canvas.scaleFactor();
    return {canvasX * scale, static_cast<float>(canvas.screenHeight) - canvasY * scale, 0.0f};
  }

  Runtime runtime;
  Scene& scene = runtime.LoadScene("Game");
  GameObject& root = scene.CreateObject("Canvas");
  Canvas& canvas = root.AddComponent<Canvas>();
  RectTransform& rootRect = root.AddComponent<RectTransform>();
};

}  // namespace rovane
