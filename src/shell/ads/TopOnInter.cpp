/*
 * Passes one interstitial placement's loads, readiness checks and shows to the network and logs
 * the events that come back. Start and Init both lead to Subscribe, and the first to find a
 * network set registers the listener. Without a network the calls do nothing and IsReady is false.
 */
#include "shell/ads/TopOnInter.h"

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "shell/ads/SimulatedAdNetwork.h"

namespace rovane {

void TopOnInter::Start() { Subscribe(); }

void TopOnInter::OnDestroy() {
  // A set handoff_ marks that this component subscribed, so only then is the network's listener
  // cleared.
  if (network != nullptr && handoff_) network->SetInterListener(nullptr);
  handoff_.reset();
}

void TopOnInter::Init(const std::string& placement, const std::string& scenario) {
  placementId = placement;
  scenarioId = scenario;
  Subscribe();
}

void TopOnInter::Subscribe() {
  if (network == nullptr || handoff_) return;
  handoff_ = std::make_unique<MainThreadHandoff>(runtime().mainThread());
  network->SetInterListener(handoff_->Wrap([](const AdEvent& event) {
    const std::string line = std::string("TopOnInter ") + AdEventName(event.kind) + " " + event.placementId;
    if (event.errorCode != 0) {
      Log::Error(line + " code " + std::to_string(event.errorCode) + " " + event.message);
    } else {
      Log::Info(line);
    }
  }));
}

void TopOnInter::LoadInter() {
  if (network != nullptr) network->LoadInter(placementId);
}

bool TopOnInter::IsReady() const { return network != nullptr && network->InterReady(placementId); }

void TopOnInter::ShowInter() {
  if (network != nullptr) network->ShowInter(placementId);
}

}  // namespace rovane
