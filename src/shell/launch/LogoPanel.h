#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "framework/ui/Widget.h"

namespace rovane {

class Button;

// The logo screen: shown for `logoDurTime` seconds, or until a touch, then the next scene takes its
// place.
class LogoPanel : public Component, public BoundWidgets {
 public:
  static constexpr float kDefaultDuration = 2.0f;

  float logoDurTime = kDefaultDuration;
  // A full-screen button over the logo: a touch anywhere skips it.
  Widget<Button> touch{this, "LaunchBackground"};
  // Loads the next scene in place of this one; set by the scene.
  std::function<void()> NextScene;

  void Start() override;
  void LoadGameScene();

 private:
  bool loaded_ = false;
};

}  // namespace rovane
