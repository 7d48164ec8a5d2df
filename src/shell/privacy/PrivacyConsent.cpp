#include "shell/privacy/PrivacyConsent.h"

#include <memory>
#include <utility>

#include "engine/log/Log.h"
#include "engine/store/SettingsStore.h"

namespace rovane {

PrivacyConsent::PrivacyConsent(SettingsStore& store, EChannelType channel, AskPanel ask)
    : store_(store), channel_(channel), ask_(std::move(ask)) {}

// Google Play and TapIO builds ask through their store, so the game does not.
bool PrivacyConsent::AsksOn(EChannelType channel) {
  return channel != EChannelType::GooglePlay && channel != EChannelType::TapIO;
}

bool PrivacyConsent::WillAsk(const SettingsStore& store, EChannelType channel) {
  const int answer = store.GetInt(kShowPrivacyKey);
  return AsksOn(channel) && answer <= 0 && answer != kRefused;
}

AdConsent PrivacyConsent::Stored() const {
  const int answer = store_.GetInt(kShowPrivacyKey);
  if (answer == kAgreed) return AdConsent::Given;
  if (answer == kRefused) return AdConsent::Refused;
  return AdConsent::Unknown;
}

void PrivacyConsent::Remember(AdConsent consent) {
  if (consent == AdConsent::Unknown) return;
  store_.SetInt(kShowPrivacyKey, consent == AdConsent::Given ? kAgreed : kRefused);
  if (consent == AdConsent::Refused) Log::Info("privacy consent refused: ads are requested without personal data");
}

void PrivacyConsent::Gate(const StartSdks& start) {
  const int answer = store_.GetInt(kShowPrivacyKey);
  if (!AsksOn(channel_) || !ask_) {
    start(Stored());
    return;
  }
  if (answer > 0) {
    start(AdConsent::Given);
    return;
  }
  if (answer == kRefused) {
    Log::Info("privacy consent refused: ads are requested without personal data");
    start(AdConsent::Refused);
    return;
  }
  if (answer != 0) Log::Error("showPrivacy holds " + std::to_string(answer) + ": the consent is asked again");
  Ask([start](AdConsent consent) { start(consent); });
}

bool PrivacyConsent::Ask(std::function<void(AdConsent)> answered) {
  if (!ask_) return false;
  // The first answer counts: a second press must not start the SDKs twice.
  auto once = std::make_shared<bool>(false);
  const auto answer = [this, answered = std::move(answered), once](AdConsent consent) {
    if (std::exchange(*once, true)) return;
    Remember(consent);
    answered(consent);
  };
  ask_(
      kAgreeLabel, kRefuseLabel, [answer] { answer(AdConsent::Given); }, [answer] { answer(AdConsent::Refused); });
  return true;
}

}  // namespace rovane
