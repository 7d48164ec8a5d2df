#include "shell/startup/Main.h"

#include <chrono>
#include <random>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/platform/LocalDateTime.h"
#include "engine/platform/WallClock.h"
#include "engine/store/SettingsStore.h"
#include "framework/localization/Localization.h"
#include "framework/ui/UIManager.h"
#include "shell/links/LinkOpener.h"
#include "shell/startup/QuitOnlyBox.h"
#include "shell/startup/SDKManagerV2.h"

namespace rovane {

namespace {

constexpr int kRandomPartMax = 999;
constexpr std::int64_t kMillisecondsPerSecond = 1000;
constexpr LocalDateTime kUnixEpoch{1970, 1, 1, 0, 0, 0};
constexpr float kShareTipSeconds = 2.0f;

}  // namespace

void Main::Awake() {
  // Copied before GetChannel appends the channel's initial, so startShowVersion keeps the plain
  // version.
  startShowVersion = showVersion;
  GetChannel();
  runtime().DontDestroyOnLoad(gameObject());
}

void Main::Start() {
  InitUtid();
  keepAwake(true);
  std::string error;
  // A broken catalogue is logged and start-up goes on, with an empty game list.
  if (!InitDuloGameData(error)) Log::Error(error);
  if (networkReachable()) {
    SDKManagerV2::Instance().InitSDKManager();
    return;
  }
  ShowNoNetwork();
}

void Main::OnApplicationQuit() { keepAwake(false); }

std::string Main::GetChannel() {
  // Appends at every call, so one call per run is expected: 1.0.0 becomes 1.0.0_T for a channel
  // name beginning with T, and a second call would give 1.0.0_T_T.
  showVersion += "_" + ChannelName(channelType).substr(0, 1);
  return "";
}

void Main::InitUtid() {
  // An empty stored value counts as no id, so the first run creates one and later runs reuse it.
  utid = runtime().store().GetString(kUserTimeIdKey, "");
  if (utid.empty()) {
    utid = NewUtid();
    runtime().store().SetString(kUserTimeIdKey, utid);
  }
  Log::Info("utid : " + utid);
}

void Main::ResetUtid() {
  utid = NewUtid();
  runtime().store().SetString(kUserTimeIdKey, utid);
  Log::Info("utid : " + utid);
}

// Milliseconds since 1970 counted on the local clock, then a random 0..999 without padding.
std::string Main::NewUtid() const {
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  const std::int64_t subSecond =
      std::chrono::duration_cast<std::chrono::milliseconds>(since).count() % kMillisecondsPerSecond;
  // Subtracting the same count for 1970 makes the result independent of the epoch LocalDateTime
  // uses. The date has whole seconds, so the milliseconds come from the system clock: 100 seconds
  // and 250 ms give 100250, and a random part of 7 makes the id 1002507.
  const std::int64_t seconds = runtime().clock().Now().SecondsSinceEpoch() - kUnixEpoch.SecondsSinceEpoch();
  const std::int64_t millis = seconds * kMillisecondsPerSecond + subSecond;
  std::random_device device;
  std::uniform_int_distribution<int> part(0, kRandomPartMax);
  return std::to_string(millis) + std::to_string(part(device));
}

void Main::SetEnterGameNumber() {
  // The stored count defaults to 0, so the first call yields 1.
  enterGameNumber = runtime().store().GetInt(kEnterGameNumberKey, 0) + 1;
  runtime().store().SetInt(kEnterGameNumberKey, enterGameNumber);
}

bool Main::InitDuloGameData(std::string& error) {
  // The type and channel can be set only through the constructor, so a fresh object replaces the
  // old one, and record pointers taken from it become invalid. A gameType of 18 equals
  // EGameType::None and matches no record.
  duloGames = DuloGames(static_cast<EGameType>(gameType), channelType);
  return duloGames.InitDuloGameData(duloGameCatalogue, error);
}

void Main::AndroidNativeShare(const std::string& text) {
  if (!shareText) {
    Log::Error("share: this platform cannot share");
    return;
  }
  if (!shareText(text)) return;
  UIManager::Instance().ShowFlyTip(Localization::Instance().GetString("shareCopied"), kShareTipSeconds);
}

void Main::CallGameLogicCB() const {
  // A listener must not add to or remove from gameLogicCB, as that would invalidate the running
  // loop.
  for (const std::function<void()>& listener : gameLogicCB) listener();
}

// The international stores get the international policy.
bool Main::OpenPrivacy() const {
  const bool global = channelType == EChannelType::GooglePlay || channelType == EChannelType::AppleStore;
  return LinkOpener::Open(global ? privacyGlobalUrl : privacyUrl, "the privacy policy");
}

bool Main::OpenUserAgreement() const { return LinkOpener::Open(userAgreementUrl, "the user agreement"); }

bool Main::OpenPrivacyVelto() const { return LinkOpener::Open(privacyVeltoUrl, "the TapTap privacy policy"); }

bool Main::OpenUserAgreementVelto() const {
  return LinkOpener::Open(userAgreementVeltoUrl, "the TapTap user agreement");
}

bool Main::OpenAgeTip() const {
  const auto found = ageTipUrls.find(gameType);
  // An unknown game type gives an empty address, which still goes to Open so that the failure is
  // reported as for the other documents.
  const std::string url = found == ageTipUrls.end() ? std::string() : found->second;
  if (url.empty()) Log::Error("暂未设置适龄提示URL，，请设置");
  return LinkOpener::Open(url, "the age-rating notice");
}

void Main::ShowNoNetwork() {
  // Before a language is chosen (the mini-game channel) the box still says why the game stops.
  const Localization& texts = Localization::Instance();
  std::string text = texts.GetString("noNetwork");
  std::string button = texts.GetString("noNetworkOk");
  if (text.empty()) text = "Network connection failed. Please check the network and try again!";
  if (button.empty()) button = "OK";
  Log::Error("no network: the game cannot start");
  QuitOnlyBox::Show(runtime(), text, button, [this] {
    startRefused = true;
    if (quitApplication) quitApplication();
  });
}

}  // namespace rovane
