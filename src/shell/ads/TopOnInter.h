#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "shell/ads/MainThreadHandoff.h"

namespace rovane {

class SimulatedAdNetwork;

// The interstitial placement of the TopOn adapter. Nothing is paid for an interstitial; its events
// are only logged.
class TopOnInter : public Component {
 public:
  std::string placementId = "b_rovane_inter_default";
  std::string scenarioId = "Default";
  SimulatedAdNetwork* network = nullptr;

  void Start() override;
  void OnDestroy() override;

  void Init(const std::string& placement, const std::string& scenario);
  void LoadInter();
  bool IsReady() const;
  void ShowInter();

 private:
  void Subscribe();

  std::unique_ptr<MainThreadHandoff> handoff_;
};

}  // namespace rovane
