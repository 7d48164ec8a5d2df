#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Singleton.h"
#include "shell/ads/AdConsent.h"
#include "shell/ads/MainThreadHandoff.h"
#include "shell/ads/RewardVideoCallBack.h"

namespace rovane {

struct AdEvent;
class SimulatedAdNetwork;
class TopOnInter;
class TopOnRewardVideo;
struct SDKDataV2;

// The working ad adapter: starts the mediation SDK (our simulated network), and loads, tests and
// shows its rewarded videos and interstitials through the two placement components.
class TopOnSDK : public Singleton<TopOnSDK> {
 public:
  static constexpr const char* kSubChannel = "rovane_test";
  static constexpr const char* kCustomKey = "rovane_test_key";
  static constexpr const char* kCustomValue = "rovane_test_value";

  std::string appId;
  std::string appKey;
  std::string interId;
  std::string rewardVideoId;
  std::string scenarioId = "Default";
  TopOnInter* inter = nullptr;
  TopOnRewardVideo* rewardVideo = nullptr;
  SimulatedAdNetwork* network = nullptr;
  // Told the answer a user in the EU gave the network's own consent question.
  std::function<void(AdConsent)> consentAnswered;

  // `channel` is the store channel's name, `debug` the build's debug flag, `consent` the player's
  // answer, which the network is given before its first request.
  void InitTopOn(const SDKDataV2& data, const std::string& channel, bool debug, AdConsent consent);
  void LoadRewardVideo();
  // Shows a ready ad paying through `callBack`; with none ready, starts a load and tells the player.
  void ShowRewardVideo(RewardVideoCallBack callBack);
  void LoadInter();
  void ShowInter();

  void OnDestroy() override;

 private:
  static void OnInit(const AdEvent& event);
  void OnLocation(const AdEvent& event);
  void OnConsentAnswered(const AdEvent& event);
  static void OnDownload(const AdEvent& event);

  std::unique_ptr<MainThreadHandoff> handoff_;
};

}  // namespace rovane
