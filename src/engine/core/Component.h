#pragma once

#include <functional>

namespace rovane {

class GameObject;
class Runtime;
class Collider2D;

// A behaviour attached to a GameObject. The runtime calls its life-cycle hooks; a destroyed
// component never runs again and loses its pending delayed calls.
class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  GameObject& gameObject() const { return *gameObject_; }
  Runtime& runtime() const;
  bool isDestroyed() const { return destroyed_; }

  // Runs `fn` after `seconds` of game time, unless cancelled or this component is destroyed.
  void Invoke(std::function<void()> fn, float seconds);
  void CancelInvoke();
  bool IsInvoking() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  // Before a frame is shown: brings what is drawn up to date with the game. Frames that nobody sees
  // (a fast-forward between its start and its end) skip it, so it must follow from the state alone.
  virtual void OnPresent() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}

 private:
  friend class GameObject;
  friend class Runtime;

  GameObject* gameObject_ = nullptr;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;
  bool destroyed_ = false;
};

}  // namespace rovane
