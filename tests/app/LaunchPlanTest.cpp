#include "app/LaunchPlan.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/store/SettingsStore.h"
#include "game/core/PlayerKeys.h"
#include "shell/privacy/PrivacyConsent.h"

namespace rovane {
namespace {

// Who counts as a returning player: a saved profile, and no privacy question that this start's
// channel would put to the player first.
TEST(LaunchPlanTest, AReturningPlayerHasAProfileAndNoPrivacyQuestionWaiting) {
  struct Case {
    const char* what;
    bool profile;
    std::optional<int> answer;
    EChannelType channel;
    bool returning;
  };
  const Case cases[] = {
      {"nothing stored", false, std::nullopt, EChannelType::TapTap, false},
      {"a profile, consent agreed", true, PrivacyConsent::kAgreed, EChannelType::TapTap, true},
      {"a profile, consent refused", true, PrivacyConsent::kRefused, EChannelType::TapTap, true},
      {"a profile, never asked", true, std::nullopt, EChannelType::TapTap, false},
      {"a profile, a stored value that is no answer", true, -2, EChannelType::TapTap, false},
      {"an answer but no profile", false, PrivacyConsent::kAgreed, EChannelType::TapTap, false},
      {"a profile on a channel whose store asks", true, std::nullopt, EChannelType::GooglePlay, true},
  };
  for (const Case& c : cases) {
    const std::unique_ptr<SettingsStore> store = SettingsStore::OpenInMemory();
    if (c.profile) store->SetString(PlayerKeys::kGoldCount, "50.00");
    if (c.answer) store->SetInt(PrivacyConsent::kShowPrivacyKey, *c.answer);
    EXPECT_EQ(LaunchPlan::ReturningPlayer(*store, c.channel), c.returning) << c.what;
  }
}

}  // namespace
}  // namespace rovane
