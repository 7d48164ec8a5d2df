#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Singleton.h"
#include "shell/ads/AdConsent.h"
#include "shell/ads/RewardVideoCallBack.h"
#include "shell/config/SDKDataV2.h"

namespace rovane {

class AdmobSDK;
class Game4399SDK;
class TapAdn;
class TopOnSDK;

// The one service through which the game asks for rewarded videos: it starts the SDKs the build
// enables, routes load and show requests to the build's one ad network, and with `useThanks` answers
// every (thankShowAdCount + 1)th paid request with the thank-you letter instead of an ad.
class SDKManagerV2 : public Singleton<SDKManagerV2> {
 public:
  static constexpr int kDefaultThankShowAdCount = 2;

  bool useThanks = false;
  int thankShowAdCount = kDefaultThankShowAdCount;
  int curShowAdCount = 0;
  TopOnSDK* topOnSDK = nullptr;
  AdmobSDK* admobSDK = nullptr;
  TapAdn* tapAdnSDK = nullptr;
  Game4399SDK* game4399SDK = nullptr;
  // The compliance SDKs (HYKB, TapTap) start through these once they are built.
  std::function<void()> hykbStart;
  std::function<void()> tapStart;
  // Runs after each rewarded advertisement watched to the end (not after a thank-you letter).
  std::function<void()> adWatched;
  // The build's choice of SDKs.
  bool Admob = false;
  bool AdmobTest = false;
  bool Umeng = false;
  bool HYKB = false;
  bool TapTap = false;
  bool TopOn = false;
  bool tapAdn = false;
  bool Game4399 = false;
  // Starting the SDKs waits for the player's privacy consent (the scene sets the consent panel's
  // gate). Without one nobody is asked.
  ConsentGate consentGate = [](const StartSdks& start) { start(AdConsent::Unknown); };

  void Awake() override;

  // Loaded on first use from the resources.
  const SDKDataV2& SdkData();
  void SetSdkData(SDKDataV2 data) { sdkData = std::move(data); }

  void InitSDKManager();
  // Whether the SDKs have started: until the privacy answer no ad is loaded or shown.
  bool Started() const { return started_; }
  // The player changed the privacy answer (the settings panel's privacy choices): the ad network
  // sends it with its requests from the next one on.
  void ApplyConsent(AdConsent consent);
  // Shows the consent panel again; the scene sets how.
  std::function<void()> privacyChoices;
  // Remembers an answer the player gave the ad network's own consent question.
  std::function<void(AdConsent)> consentAnswered;
  void ShowPrivacyChoices();
  void LoadRewardVideo();
  void ShowRewardVideo(RewardVideoCallBack callback, bool notUseThanks);
  bool RewardVideoIsReady() const;
  void AddRewardVideoCount() { ++curShowAdCount; }
  void LoadInterAd();
  void ShowInterAd();

 private:
  void InitSdk(AdConsent consent);

  // False until the consent gate let the SDKs start: a request before is refused and logged.
  bool WaitsForConsent(const char* request) const;

  std::optional<SDKDataV2> sdkData;
  bool started_ = false;
};

}  // namespace rovane
