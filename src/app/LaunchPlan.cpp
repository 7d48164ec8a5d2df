#include "app/LaunchPlan.h"

#include "engine/store/SettingsStore.h"
#include "game/core/PlayerKeys.h"
#include "shell/privacy/PrivacyConsent.h"

namespace rovane {

std::vector<LaunchPlan::Phase> LaunchPlan::Steps(bool returningPlayer) {
  if (returningPlayer) return {Phase::Logo, Phase::Intro};
  return {Phase::Logo, Phase::Splash, Phase::Intro};
}

bool LaunchPlan::ReturningPlayer(const SettingsStore& store, EChannelType channel) {
  return store.HasKey(PlayerKeys::kGoldCount) && !PrivacyConsent::WillAsk(store, channel);
}

}  // namespace rovane
