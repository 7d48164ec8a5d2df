#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "framework/ui/Widget.h"

namespace rovane {

class AnimatedImage;
class Button;

// The splash movie: a full-screen animation on white, cancelled by any touch; when it ends or is
// cancelled the game's launch scene takes its place.
class SplashVideo : public Component, public BoundWidgets {
 public:
  AnimatedImage* video = nullptr;
  // A full-screen button over the movie: a touch anywhere cancels it.
  Widget<Button> touch{this, "splashBackground"};
  std::function<void()> mainScene;

  void Start() override;

 private:
  void Finish();

  bool finished_ = false;
};

}  // namespace rovane
