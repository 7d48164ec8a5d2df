/*
 * Decides when the SDKs start and with which consent. Gate either calls start at once from the
 * stored answer or leaves the call to the panel's two answers, which store the choice first.
 */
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

void PrivacyConsent::Gate(const StartSdks& start) {
  const int answer = store_.GetInt(kShowPrivacyKey);
  // Tested before the stored answer, so these builds report Unknown whatever was saved.
  if (!AsksOn(channel_) || !ask_) {
    start(AdConsent::Unknown);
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
  // 0 means not asked yet; another value, such as -5, is logged and asked about again.
  if (answer != 0) Log::Error("showPrivacy holds " + std::to_string(answer) + ": the consent is asked again");
  // The first answer counts: a second press must not start the SDKs twice.
  auto answered = std::make_shared<bool>(false);
  // Both answers share one flag and keep a pointer to this object, which must outlive the panel.
  ask_(
      kAgreeLabel, kRefuseLabel,
      [this, start, answered] {
        // exchange returns the old value: false on the first press, true on later ones.
        if (std::exchange(*answered, true)) return;
        store_.SetInt(kShowPrivacyKey, kAgreed);
        start(AdConsent::Given);
      },
      [this, start, answered] {
        if (std::exchange(*answered, true)) return;
        store_.SetInt(kShowPrivacyKey, kRefused);
        Log::Info("privacy consent refused: ads are requested without personal data");
        start(AdConsent::Refused);
      });
}

}  // namespace rovane
