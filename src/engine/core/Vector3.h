#pragma once

namespace rovane {

// A point or offset in world or canvas space.
struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  friend bool operator==(const Vector3&, const Vector3&) = default;
  Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
  Vector3 operator*(float k) const { return {x * k, y * k, z * k}; }

  // Component-wise product.
  static Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  // Not clamped, so eases may overshoot. Written as a weighted sum so that t = 0 gives a and
  // t = 1 gives b exactly.
  static Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a * (1.0f - t) + b * t; }
};

}  // namespace rovane
