/*
 * Resizes a background picture to the height or the width of the UI canvas, keeping its
 * proportions. Start looks up the canvas rectangle, through the UIManager or else by object name,
 * then the image, and runs the first fit; a later call to SetImageSize can swap the sprite and fit
 * again. Each fit starts from the sprite's native size, so repeated fits do not build on one
 * another.
 */
#include "framework/widgets/BackgroundFitter.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UIManager.h"

namespace rovane {

namespace {
constexpr Vector3 kCentre{0.5f, 0.5f, 0.0f};
constexpr Vector3 kTopCentre{0.5f, 1.0f, 0.0f};

// With both anchors on one point the rectangle does not stretch with its parent, so sizeDelta is
// its real size.
void Anchor(RectTransform& rect, Vector3 at) {
  rect.anchorMin = at;
  rect.anchorMax = at;
  rect.pivot = at;
}
}  // namespace

void BackgroundFitter::Awake() { m_painting = gameObject().GetComponent<RectTransform>(); }

void BackgroundFitter::Start() {
  if (m_painting == nullptr) m_painting = gameObject().GetComponent<RectTransform>();
  if (m_painting == nullptr) return;
  if (auto* manager = runtime().FindObjectOfType<UIManager>()) m_uiCanvasRect = manager->GetRectTransform();
  if (m_uiCanvasRect == nullptr) {
    if (GameObject* root = runtime().Find(kRootCanvasName)) m_uiCanvasRect = root->GetComponent<RectTransform>();
  }
  if (m_uiCanvasRect == nullptr) return;
  m_image = gameObject().GetComponent<Image>();
  SetImageSize(nullptr);
}

void BackgroundFitter::SetImageSize(std::shared_ptr<const Sprite> sprite) {
  if (m_image == nullptr || m_uiCanvasRect == nullptr || m_painting == nullptr) return;
  if (sprite) m_image->sprite = std::move(sprite);
  m_image->SetNativeSize();
  const Vector3 own = m_painting->size();
  const Vector3 canvas = m_uiCanvasRect->size();
  const float a = own.x;
  const float b = own.y;
  const float c = canvas.x;
  const float d = canvas.y;
  // The ratios below divide by a, b and d.
  if (a <= 0.0f || b <= 0.0f || c <= 0.0f || d <= 0.0f) {
    Log::Error("BackgroundFitter: cannot fit a picture of zero size or onto a canvas of zero size");
    return;
  }
  const bool landscape = c > d;
  // A 2000x1000 picture on a 1600x900 canvas (2 > 1.78) becomes 1800x900, spilling 100 over each
  // side.
  if (landscape && a / b > c / d) {
    Anchor(*m_painting, kCentre);
    m_painting->sizeDelta = Vector3{a * d / b, d, 0.0f};
    return;
  }
  // A 1000x1000 picture on the same canvas becomes 1600x1600; pinned to the top, it spills 700
  // below the bottom edge.
  if (landscape) {
    Anchor(*m_painting, kTopCentre);
    m_painting->anchoredPosition = Vector3{};
    m_painting->sizeDelta = Vector3{c, b * c / a, 0.0f};
    return;
  }
  Anchor(*m_painting, kCentre);
  m_painting->sizeDelta = Vector3{c, b * c / a, 0.0f};
}

}  // namespace rovane
