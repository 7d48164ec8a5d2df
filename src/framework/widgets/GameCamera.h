#pragma once

#include "engine/core/Singleton.h"
#include "engine/core/Vector3.h"

namespace rovane {

class Camera;

enum class GameOrientation { Portrait = 0, Landscape = 1 };

// Sizes the orthographic camera to the screen's aspect ratio between sizeMin and sizeMax, and
// knows where the screen's edges are in the world.
class GameCamera : public Singleton<GameCamera> {
 public:
  static constexpr float kSizeMin = 5.0f;
  static constexpr float kSizeMax = 9.0f;
  static constexpr float kRateMin = 1.334f;
  static constexpr float kRateMax = 1.77f;
  static constexpr float kEdgeDistance = 10.0f;

  GameOrientation gameOrientation = GameOrientation::Landscape;
  Camera* lightCamera = nullptr;
  Camera* curCamera = nullptr;
  float width = 0.0f;
  float height = 0.0f;
  float rate = 0.0f;
  float sizeMin = kSizeMin;
  float sizeMax = kSizeMax;
  float rateMin = kRateMin;
  float rateMax = kRateMax;
  Vector3 leftCenterPos;
  Vector3 rightCenterPos;
  Vector3 topCenterPos;
  Vector3 bottomCenterPos;

  float CameraSize() const { return cameraSize; }

  void Start() override;
  // Refused (logged) for a screen without size.
  void SetCameraSize();
  void SetLeftRightPos();
  float BorderLeftX();
  float BorderRightX();
  float BorderTopY();
  float BorderBottomY();
  Vector3 GetLeftCenterPos();

  // The orthographic size for an aspect ratio (the longer side over the shorter).
  float SizeFor(float aspect) const;

 private:
  Vector3 WorldAt(float screenX, float screenY) const;

  float cameraSize = 0.0f;
};

}  // namespace rovane
