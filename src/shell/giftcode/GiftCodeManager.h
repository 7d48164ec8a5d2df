#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Singleton.h"
#include "engine/net/Http.h"
#include "shell/giftcode/GiftCodeCallBack.h"

namespace rovane {

// Redeems gift codes at the TapTap gift-code service: signs a form, posts it over HTTPS on a worker
// thread and, back on the main loop, hands a checked success to the caller's callback. One request
// at a time: a code sent while another is under way is turned down, so one answer is paid once.
class GiftCodeManager : public Singleton<GiftCodeManager> {
 public:
  static constexpr const char* kSubmitPath = "/api/v1.0/cdk/game/submit-simple";
  static constexpr const char* kLoadingTipKey = "giftCodeLoading";
  static constexpr const char* kFailedTipKey = "giftCodeFailed";
  static constexpr float kTipSeconds = 2.0f;
  static constexpr std::int32_t kDefaultMaxNumber = 1000000;
  static constexpr std::int32_t kDefaultMaxBoxes = 5;

  std::string characterId;
  std::string giftUrl;
  std::string giftCode;
  std::string nonceStr;
  std::string sign;
  std::int32_t timestamp = 0;
  std::string clientId;
  GiftCodeCallBack giftCodeCallback;

  // Set by the scene from the settings.
  Http* http = nullptr;
  long timeoutMs = Http::kDefaultTimeoutMs;
  // The certificates the service's TLS is checked against; empty: the system's.
  std::string caFile;
  // The most gold, and the most diamonds, one answer may pay in all; the most boxes it may open.
  std::int32_t maxNumber = kDefaultMaxNumber;
  std::int32_t maxBoxes = kDefaultMaxBoxes;
  // Seconds since 1970-01-01 00:00:00 UTC.
  std::function<std::int64_t()> unixTime;
  // Tells the player a line for some seconds; the UI manager's fly tip unless a test replaces it.
  std::function<void(const std::string&, float)> flyTip;

  void Awake() override;

  // The gift-code endpoint on `host` ("https://host.example").
  void SetHost(const std::string& host) { giftUrl = host + kSubmitPath; }
  void UseGiftCode(const std::string& code, GiftCodeCallBack callBack);
  bool Busy() const { return busy_; }
  static std::string CalculateSHA1(const std::string& input);

 private:
  void RequestGiftCode();
  void ChooseCharacterId();
  void OnAnswer(const Http::Response& response);
  void ShowLoading(bool shown) const;
  void ShowFailed(const std::string& message) const;

  bool busy_ = false;
};

}  // namespace rovane
