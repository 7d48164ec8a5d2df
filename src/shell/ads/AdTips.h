#pragma once

#include <string>

#include "framework/localization/SystemLanguage.h"

namespace rovane {

// The fly tips of the ad service, in the player's language.
class AdTips {
 public:
  static constexpr float kSeconds = 2.0f;

  static bool IsChinese(SystemLanguage language);
  // No ad was ready: a load has been started.
  static std::string NotReady();
  // The ad was closed before it granted its reward.
  static std::string ClosedEarly();
  // The network could not show the ad it had.
  static std::string ShowFailed();
};

}  // namespace rovane
