/*
 * Opens the simulated network on the chosen clock. The clock is built first because the network
 * takes a reference to it, and released first because its queued work points into the network.
 */
#include "shell/ads/AdNetworkHost.h"

#include "engine/core/Runtime.h"
#include "shell/ads/GameTimeAdClock.h"
#include "shell/ads/SimulatedAdNetwork.h"
#include "shell/ads/ThreadAdClock.h"

namespace rovane {

AdNetworkHost::~AdNetworkHost() {
  clock_.reset();
  network_.reset();
}

SimulatedAdNetwork& AdNetworkHost::Open(SimulatedAdConfig config, Delivery delivery) {
  if (delivery == Delivery::OwnThread) {
    clock_ = std::make_unique<ThreadAdClock>();
  } else {
    clock_ = std::make_unique<GameTimeAdClock>(*this);
  }
  network_ = std::make_unique<SimulatedAdNetwork>(std::move(config), *clock_, runtime().random());
  return *network_;
}

}  // namespace rovane
