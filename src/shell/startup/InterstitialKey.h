#pragma once

#include "engine/core/Component.h"

namespace rovane {

class SDKManagerV2;

// In a debug run the I key shows an interstitial, loaded as the scene starts: the game itself never
// asks for one, and this is how the network's interstitial is looked at in a window.
class InterstitialKey : public Component {
 public:
  static constexpr char kKey = 'i';

  SDKManagerV2* manager = nullptr;

  void Start() override;
  void Update() override;
};

}  // namespace rovane
