#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace rovane {

class Image;
struct Sprite;

// Shows its frames one after another on an image, looping, between Show and Hide. Hide keeps the
// place, so the next Show goes on from the following frame.
class ImageFrameAnimation : public Component {
 public:
  static constexpr float kDefaultRate = 0.04f;

  Image* imageUI = nullptr;
  std::vector<std::shared_ptr<const Sprite>> spriteList;
  std::size_t tempIndex = 0;
  float rate = kDefaultRate;

  // Without frames or an image, does nothing (logged); a second Show restarts the chain, never doubles it.
  void Show();
  void Hide();

 private:
  void ShowFrame();
};

}  // namespace rovane
