#include "shell/privacy/PrivacyConsent.h"

#include "engine/log/Log.h"
#include "engine/store/SettingsStore.h"

namespace rovane {

PrivacyConsent::PrivacyConsent(SettingsStore& store, EChannelType channel, AskPanel ask)
    : store_(store), channel_(channel), ask_(std::move(ask)) {}

void PrivacyConsent::Gate(const std::function<void()>& start) {
  const int answer = store_.GetInt(kShowPrivacyKey);
  // Google Play and TapIO builds ask through their store, so the game does not.
  if (channel_ == EChannelType::GooglePlay || channel_ == EChannelType::TapIO || answer > 0 || !ask_) {
    start();
    return;
  }
  if (answer == kRefused) {
    Log::Info("privacy consent refused: the SDKs stay off");
    return;
  }
  ask_(
      kAgreeLabel, kRefuseLabel,
      [this, start] {
        store_.SetInt(kShowPrivacyKey, kAgreed);
        start();
      },
      [this] {
        store_.SetInt(kShowPrivacyKey, kRefused);
        Log::Info("privacy consent refused: the SDKs stay off");
      });
}

}  // namespace rovane
