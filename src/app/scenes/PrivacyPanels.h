#pragma once

#include <optional>
#include <string>

#include "shell/config/EChannelType.h"

namespace rovane {

class Canvas;
class Runtime;
class SDKManagerV2;

// Builds the privacy consent panel from its layout and makes it the SDK manager's consent gate.
class PrivacyPanels {
 public:
  static constexpr const char* kLayout = "ui/privacy.toml";

  // On failure the one line that says what is wrong.
  static std::optional<std::string> Build(Runtime& runtime, Canvas& common, SDKManagerV2& sdk, EChannelType channel);
};

}  // namespace rovane
