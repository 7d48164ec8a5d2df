#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "shell/ads/MainThreadHandoff.h"
#include "shell/ads/RewardVideoCallBack.h"

namespace rovane {

class SimulatedAdNetwork;

// The rewarded-video placement of the TopOn adapter: loads, tests and shows its ad, and pays the
// stored callback once, when the ad closes after the network granted the reward.
class TopOnRewardVideo : public Component {
 public:
  std::string placementId = "b_rovane_reward_default";
  std::string scenarioId = "Default";
  RewardVideoCallBack rewardCallBack;
  bool isGetReward = false;
  bool isPlaying = false;
  // The ad network this placement talks to; set by the scene.
  SimulatedAdNetwork* network = nullptr;

  void Start() override;
  void OnDestroy() override;

  void Init(const std::string& placement, const std::string& scenario);
  void LoadRewardVideo();
  bool IsReady() const;
  void ShowRewardVideo(RewardVideoCallBack callBack);

 private:
  void Subscribe();
  void OnEvent(const AdEvent& event);
  void OnClosed();
  void OnShowFailed();

  std::unique_ptr<MainThreadHandoff> handoff_;
};

}  // namespace rovane
