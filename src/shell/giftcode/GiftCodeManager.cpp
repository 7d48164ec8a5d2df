#include "shell/giftcode/GiftCodeManager.h"

#include <chrono>
#include <optional>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "framework/localization/Localization.h"
#include "framework/ui/LoadingPanel.h"
#include "framework/ui/UIManager.h"
#include "framework/util/Util.h"
#include "shell/compliance/HykbSDK.h"
#include "shell/giftcode/GCErrorData.h"
#include "shell/startup/Main.h"
#include "shell/startup/SDKManagerV2.h"
#include "shell/taptap/DuloTapSDK.h"

namespace rovane {

namespace {

constexpr int kStatusOk = 200;

}  // namespace

void GiftCodeManager::Awake() {
  runtime().DontDestroyOnLoad(gameObject());
  SetInstance(this);
  clientId = SDKManagerV2::Instance().SdkData().tapClientId;
  // Only empty hooks are filled, so a clock or tip function installed before Awake is kept.
  if (!unixTime) {
    unixTime = [] {
      return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
    };
  }
  if (!flyTip) {
    flyTip = [](const std::string& tip, float seconds) { UIManager::Instance().ShowFlyTip(tip, seconds); };
  }
}

std::string GiftCodeManager::CalculateSHA1(const std::string& input) { return Util::GetSHA1HashFromText(input); }

void GiftCodeManager::UseGiftCode(const std::string& code, GiftCodeCallBack callBack) {
  // A second press while the first answer is awaited would be a second payment of the same code.
  if (busy_) {
    Log::Warning("gift code: a redemption is under way, " + code + " is not sent");
    return;
  }
  giftCode = code;
  timestamp = static_cast<std::int32_t>(unixTime());
  // The hash covers the three parts joined without separators: timestamp 1000, nonce "ab" and
  // client "xy" sign "1000abxy". The form repeats the timestamp and nonce, so they must go out
  // exactly as signed; reading the clock again for the form could break the match.
  sign = CalculateSHA1(std::to_string(timestamp) + nonceStr + clientId);
  giftCodeCallback = std::move(callBack);
  RequestGiftCode();
}

void GiftCodeManager::RequestGiftCode() {
  // Leaves before busy_ is raised, so a missing service does not block later attempts. The
  // callback is not told; the player only sees the tip.
  if (http == nullptr || giftUrl.empty()) {
    Log::Error("gift code: no gift-code service in this build");
    ShowFailed("");
    return;
  }
  ShowLoading(true);
  clientId = SDKManagerV2::Instance().SdkData().tapClientId;
  ChooseCharacterId();
  // Raised before Post because OnAnswer lowers it; raised afterwards, it would stay up if the
  // answer came during the call.
  busy_ = true;
  Http::FormPost post{giftUrl,
                      {{"client_id", clientId},
                       {"gift_code", giftCode},
                       {"character_id", characterId},
                       {"nonce_str", nonceStr},
                       {"timestamp", std::to_string(timestamp)},
                       {"sign", sign}},
                      timeoutMs,
                      caFile,
                      GCResponseData::kMaxBodyBytes};
  // The closure holds a bare this, so the manager has to outlive the request.
  http->Post(std::move(post), [this](const Http::Response& response) { OnAnswer(response); });
}

void GiftCodeManager::ChooseCharacterId() {
  const Main& main = Main::Instance();
  switch (main.channelType) {
    case EChannelType::TapTap:
      characterId = DuloTapSDK::Instance().characterId;
      Log::Info("tap characterId" + characterId);
      break;
    case EChannelType::HYKB:
      characterId = HykbSDK::Instance().kbUserId;
      Log::Info("kb userId" + characterId);
      break;
    default:
      characterId = main.utid;
      Log::Info(" utid" + characterId);
      break;
  }
  // A TapTap or HYKB player without a platform id is identified by utid instead.
  if (characterId.empty()) characterId = main.utid;
}

void GiftCodeManager::OnAnswer(const Http::Response& response) {
  busy_ = false;
  ShowLoading(false);
  if (!response.transportError.empty()) {
    Log::Error("gift code: " + response.transportError);
    ShowFailed("");
    return;
  }
  // The answer's signatures and nonce stay out of the log.
  const std::string logged = GCResponseData::ForLog(response.body);
  if (response.status != kStatusOk) {
    Log::Info("兑换失败： " + std::to_string(response.status) + " " + logged);
    const std::optional<GCErrorData> refusal = GCErrorData::Parse(response.body);
    const std::string message = refusal ? refusal->message : std::string();
    Log::Info("errordData message : " + message);
    ShowFailed(message);
    return;
  }
  std::string why;
  const std::optional<GCResponseData> answer = GCResponseData::Parse(response.body, {maxNumber, maxBoxes}, why);
  if (!answer) {
    Log::Error("gift code: nothing paid, " + why + ": " + logged);
    ShowFailed("");
    return;
  }
  if (giftCodeCallback) giftCodeCallback(*answer);
  Log::Info("兑换成功：" + logged);
  Log::Info("兑换成功：" + answer->content.name + " 数量" + std::to_string(answer->content.number));
}

void GiftCodeManager::ShowLoading(bool shown) const {
  LoadingPanel* loading = UIManager::Instance().loadingPanel;
  if (loading == nullptr) return;
  if (shown) {
    loading->Show(Localization::Instance().GetString(kLoadingTipKey));
    return;
  }
  loading->Hide();
}

// The service's own words when it gave some, else the game's line for a failed redemption.
void GiftCodeManager::ShowFailed(const std::string& message) const {
  flyTip(message.empty() ? Localization::Instance().GetString(kFailedTipKey) : message, kTipSeconds);
}

}  // namespace rovane
