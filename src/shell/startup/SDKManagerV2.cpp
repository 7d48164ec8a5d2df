#include "shell/startup/SDKManagerV2.h"

#include "engine/config/Settings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/store/SettingsStore.h"
#include "framework/ui/UIManager.h"
#include "shell/ads/AdTips.h"
#include "shell/ads/AdmobSDK.h"
#include "shell/ads/Game4399SDK.h"
#include "shell/ads/SimulatedAdNetwork.h"
#include "shell/ads/TapAdn.h"
#include "shell/ads/TopOnInter.h"
#include "shell/ads/TopOnRewardVideo.h"
#include "shell/ads/TopOnSDK.h"
#include "shell/config/EChannelType.h"
#include "shell/startup/Main.h"
#include "shell/thanks/ThanksUI.h"

namespace rovane {

namespace {

// Called before a component's init, so its object is already active when the SDK starts.
void Activate(Component* component) {
  if (component != nullptr) component->gameObject().SetActive(true);
}

std::string Counters(const char* prefix, int cur, int thanks) {
  return std::string(prefix) + std::to_string(cur) + "  thankShowAdCount : " + std::to_string(thanks);
}

}  // namespace

void SDKManagerV2::Awake() {
  SetInstance(this);
  runtime().DontDestroyOnLoad(gameObject());
}

const SDKDataV2& SDKManagerV2::SdkData() {
  if (sdkData) return *sdkData;
  // Defaults are stored before the file is read, so a missing or broken file is logged once and
  // later calls return the same empty data without trying again. The returned reference points
  // into sdkData and lives as long as this manager.
  sdkData = SDKDataV2{};
  const std::optional<std::string> text = runtime().resources().LoadText(SDKDataV2::kFile);
  if (!text) {
    Log::Error(std::string(SDKDataV2::kFile) + " is missing: the SDKs start without identifiers");
    return *sdkData;
  }
  std::string error;
  const std::optional<Settings> settings = Settings::Parse(*text, SDKDataV2::kFile, error);
  if (!settings) {
    Log::Error(error);
    return *sdkData;
  }
  sdkData = SDKDataV2::FromSettings(*settings);
  return *sdkData;
}

void SDKManagerV2::InitSDKManager() {
  // The gate may answer later, so whatever needs the SDKs belongs inside this callback. Listeners
  // run after InitSdk, and only when sdkCallGameLigic is false.
  consentGate([this](AdConsent consent) {
    InitSdk(consent);
    if (!Main::Instance().sdkCallGameLigic) Main::Instance().CallGameLogicCB();
  });
}

void SDKManagerV2::InitSdk(AdConsent consent) {
  Log::Info("初始化 sdk manager v2");
  started_ = true;
  const Main& main = Main::Instance();
  if (TopOn && topOnSDK != nullptr) {
    Log::Info("start TopOn");
    Activate(topOnSDK);
    topOnSDK->consentAnswered = consentAnswered;
    topOnSDK->InitTopOn(SdkData(), ChannelName(main.channelType), main.isDebug, consent);
  }
  // Analytics have no form without personal data: a refusal keeps them off.
  if (Umeng && consent != AdConsent::Refused) Log::Info("start Umeng");
  if (HYKB) {
    Log::Info("start HYKB");
    if (hykbStart) hykbStart();
  }
  if (Game4399 && game4399SDK != nullptr) {
    Log::Info("start Game4399");
    Activate(game4399SDK);
    game4399SDK->InitSDK(SdkData());
  }
  if (TapTap) {
    Log::Info("start TapTap");
    if (tapStart) tapStart();
  }
  if (Admob && admobSDK != nullptr) {
    Log::Info("start Admob");
    Activate(admobSDK);
    admobSDK->InitAdmob(AdmobTest);
  }
  if (tapAdn && tapAdnSDK != nullptr) {
    Log::Info("start tapAdn");
    Activate(tapAdnSDK);
    tapAdnSDK->Init(SdkData());
  }
}

bool SDKManagerV2::WaitsForConsent(const char* request) const {
  if (started_) return false;
  Log::Info(std::string(request) + ": the ad SDKs wait for the privacy answer");
  return true;
}

void SDKManagerV2::ApplyConsent(AdConsent consent) {
  Log::Info(std::string("privacy answer changed: ") + AdConsentName(consent));
  if (started_ && TopOn && topOnSDK != nullptr && topOnSDK->network != nullptr) topOnSDK->network->SetConsent(consent);
}

void SDKManagerV2::ShowPrivacyChoices() {
  if (privacyChoices) {
    privacyChoices();
    return;
  }
  Log::Error("no consent panel in this build: the privacy choices cannot be shown");
}

void SDKManagerV2::LoadRewardVideo() {
  if (WaitsForConsent("load reward video")) return;
  if (Admob) {
    if (admobSDK != nullptr && !admobSDK->RewardVideoIsReady()) admobSDK->LoadRewardVideo();
  } else if (TopOn) {
    if (topOnSDK != nullptr) topOnSDK->LoadRewardVideo();
  } else if (tapAdn) {
    if (tapAdnSDK != nullptr) tapAdnSDK->LoadRewardVideo();
  }
}

void SDKManagerV2::ShowRewardVideo(RewardVideoCallBack callback, bool notUseThanks) {
  Log::Info(Counters("curShowAdCount : ", curShowAdCount, thankShowAdCount));
  if (!notUseThanks && useThanks && curShowAdCount >= thankShowAdCount) {
    curShowAdCount = 0;
    Log::Info(Counters("reset curShowAdCount : ", curShowAdCount, thankShowAdCount));
    if (ThanksUI* letter = UIManager::Instance().thanksUI) {
      letter->Show(std::move(callback));
    } else {
      Log::Error("no thank-you letter in the scene: the request pays nothing");
    }
    return;
  }
  if (!started_) {
    WaitsForConsent("show reward video");
    UIManager::Instance().ShowFlyTip(AdTips::NotReady(), AdTips::kSeconds);
    return;
  }
  RewardVideoCallBack wrapper = [this, callback = std::move(callback)] {
    // What the ad pays and the count of ads watched land in one transaction.
    const SettingsStore::Batch batch = runtime().store().BeginBatch();
    if (callback) callback();
    AddRewardVideoCount();
    if (adWatched) adWatched();
  };
  if (Admob) {
    if (admobSDK != nullptr) admobSDK->ShowRewardVideo(wrapper);
  } else if (TopOn) {
    if (topOnSDK != nullptr) topOnSDK->ShowRewardVideo(std::move(wrapper));
  } else if (tapAdn) {
    if (tapAdnSDK != nullptr) tapAdnSDK->ShowRewardVideoAd(std::move(wrapper));
  }
}

bool SDKManagerV2::RewardVideoIsReady() const {
  // The tests run left to right, so the flags and both pointers are checked before IsReady is
  // called.
  return !Admob && TopOn && topOnSDK != nullptr && topOnSDK->rewardVideo != nullptr && topOnSDK->rewardVideo->IsReady();
}

void SDKManagerV2::LoadInterAd() {
  Log::Info("load inter ad");
  if (WaitsForConsent("load inter ad")) return;
  if (Admob) {
    if (admobSDK != nullptr) admobSDK->LoadInterAd();
  } else if (TopOn) {
    if (topOnSDK != nullptr) topOnSDK->LoadInter();
  } else if (tapAdn) {
    if (tapAdnSDK != nullptr) tapAdnSDK->LoadInterstitialAd();
  }
}

void SDKManagerV2::ShowInterAd() {
  if (WaitsForConsent("show inter ad")) return;
  if (Admob) {
    if (admobSDK != nullptr) admobSDK->ShowInterAd();
  } else if (TopOn) {
    if (topOnSDK != nullptr && topOnSDK->inter != nullptr) topOnSDK->inter->ShowInter();
  }
}

}  // namespace rovane
