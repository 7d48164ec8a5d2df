#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace rovane {

// The logo screen: shown for `logoDurTime` seconds, then the next scene takes its place.
class LogoPanel : public Component {
 public:
  static constexpr float kDefaultDuration = 2.0f;

  float logoDurTime = kDefaultDuration;
  // Loads the next scene in place of this one; set by the scene.
  std::function<void()> NextScene;

  void Start() override;
  void LoadGameScene();
};

}  // namespace rovane
