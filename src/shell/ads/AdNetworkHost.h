#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "shell/ads/AdEventClock.h"
#include "shell/ads/SimulatedAdNetwork.h"

namespace rovane {

// Keeps our simulated ad network alive for the scene, with the clock that delivers its events: a
// thread of its own in a window, game time otherwise.
class AdNetworkHost : public Component {
 public:
  enum class Delivery { GameTime, OwnThread };

  AdNetworkHost() = default;
  // The delivery thread stops before the network goes.
  ~AdNetworkHost() override;

  SimulatedAdNetwork& Open(SimulatedAdConfig config, Delivery delivery);
  SimulatedAdNetwork* network() const { return network_.get(); }

 private:
  std::unique_ptr<AdEventClock> clock_;
  std::unique_ptr<SimulatedAdNetwork> network_;
};

}  // namespace rovane
