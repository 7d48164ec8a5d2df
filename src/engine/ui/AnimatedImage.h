#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/resources/Animation.h"

namespace rovane {

class Image;

// Plays an animation in an image on game time, once: each frame for its delay, then the last frame
// stays and `onFinished` runs.
class AnimatedImage : public Component {
 public:
  Image* image = nullptr;
  Animation animation;
  std::function<void()> onFinished;

  void Play();
  void Stop() { playing_ = false; }
  bool playing() const { return playing_; }
  void Update() override;

 private:
  void Show(float elapsed);

  bool playing_ = false;
  float elapsed_ = 0.0f;
};

}  // namespace rovane
