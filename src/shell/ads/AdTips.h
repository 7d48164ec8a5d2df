#pragma once

#include <string>

#include "framework/localization/SystemLanguage.h"

namespace rovane {

// The fly tips of the ad service, in the shell's two forms: Chinese for any Chinese interface
// language, English for every other.
class AdTips {
 public:
  static constexpr float kSeconds = 2.0f;

  static bool IsChinese(SystemLanguage language);
  // No ad was ready: a load has been started.
  static std::string NotReady(SystemLanguage language);
  // The ad was closed before it granted its reward.
  static std::string ClosedEarly(SystemLanguage language);
  // The network could not show the ad it had.
  static std::string ShowFailed(SystemLanguage language);
};

}  // namespace rovane
