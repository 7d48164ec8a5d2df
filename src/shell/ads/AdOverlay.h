#pragma once

#include "engine/core/Component.h"
#include "shell/ads/AdPresenter.h"

namespace rovane {

class Button;
class GameObject;
class SimulatedAdNetwork;
class Text;

// The simulated network's advert in a window: a full-screen generated ad with a countdown, a skip
// button that closes it early (no reward), and a close button that appears once the reward is
// granted. It reads the network's state each frame; the network's events still go to the adapter.
class AdOverlay : public Component, public AdPresenter {
 public:
  GameObject* root = nullptr;
  Text* headline = nullptr;
  Text* tagline = nullptr;
  Text* countdown = nullptr;
  Button* skipBtn = nullptr;
  Text* skipText = nullptr;
  Button* closeBtn = nullptr;
  Text* closeText = nullptr;
  SimulatedAdNetwork* network = nullptr;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void Present() override;
  void Dismiss() override;
};

}  // namespace rovane
