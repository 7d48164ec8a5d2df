/*
 * Fits an orthographic camera to the screen's shape and works out the world positions of the
 * screen's edge midpoints. SetCameraSize must run first: it stores the width and height that the
 * edge methods measure with, and sets the orthographic size their conversion depends on. Each
 * Border method converts afresh and also updates its stored point.
 */
#include "framework/widgets/GameCamera.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/render/Camera.h"

namespace rovane {

void GameCamera::Start() {
  SetCameraSize();
  SetLeftRightPos();
}

// With the default limits in landscape, 1920x1080 (1.78) gives 5, 1024x768 (1.333) gives 9, and a
// ratio of 1.552, halfway between the limits, gives 7.
float GameCamera::SizeFor(float aspect) const {
  const bool portrait = gameOrientation == GameOrientation::Portrait;
  // A taller portrait screen shows more world; a wider landscape one needs less height.
  const float tall = portrait ? sizeMax : sizeMin;
  const float squat = portrait ? sizeMin : sizeMax;
  if (aspect >= rateMax) return tall;
  if (aspect < rateMin) return squat;
  // The divisor cannot be zero: when rateMin equals rateMax, one of the two checks above has
  // already returned.
  const float along = (aspect - rateMin) / (rateMax - rateMin);
  return squat + along * (tall - squat);
}

void GameCamera::SetCameraSize() {
  if (curCamera == nullptr || curCamera->pixelWidth <= 0 || curCamera->pixelHeight <= 0) {
    Log::Error("GameCamera: no camera with a screen size to fit");
    return;
  }
  width = static_cast<float>(curCamera->pixelWidth);
  height = static_cast<float>(curCamera->pixelHeight);
  rate = gameOrientation == GameOrientation::Portrait ? height / width : width / height;
  Log::Error(std::to_string(rate) + "  rate");
  cameraSize = SizeFor(rate);
  curCamera->orthographicSize = cameraSize;
}

Vector3 GameCamera::WorldAt(float screenX, float screenY) const {
  if (curCamera == nullptr) return Vector3{};
  Vector3 world = curCamera->ScreenToWorldPoint(Vector3{screenX, screenY, 0.0f});
  // Replaces the converted depth, so the edge points all lie on one plane.
  world.z = kEdgeDistance;
  return world;
}

// The returned values are dropped; the calls are made to fill the four stored points.
void GameCamera::SetLeftRightPos() {
  GetLeftCenterPos();
  BorderRightX();
  BorderTopY();
  BorderBottomY();
}

// Screen points have y growing downwards: the top edge is y = 0.
float GameCamera::BorderLeftX() { return GetLeftCenterPos().x; }

float GameCamera::BorderRightX() {
  rightCenterPos = WorldAt(width, height / 2.0f);
  return rightCenterPos.x;
}

float GameCamera::BorderTopY() {
  topCenterPos = WorldAt(width / 2.0f, 0.0f);
  return topCenterPos.y;
}

float GameCamera::BorderBottomY() {
  bottomCenterPos = WorldAt(width / 2.0f, height);
  return bottomCenterPos.y;
}

Vector3 GameCamera::GetLeftCenterPos() {
  leftCenterPos = WorldAt(0.0f, height / 2.0f);
  return leftCenterPos;
}

}  // namespace rovane
