#pragma once

#include <optional>
#include <string>

#include "app/scenes/ShellOptions.h"

namespace rovane {

class Canvas;
class Runtime;
class UIManager;

// Builds the app shell into the game scene: Main, the SDK manager and its adapters over our
// simulated ad network, the thank-you letter and, in a window, the ad overlay.
class ShellSceneBuilder {
 public:
  static constexpr const char* kThanksLayout = "ui/thanks.toml";
  static constexpr const char* kGiftCodeLayout = "ui/giftcode.toml";
  static constexpr const char* kTapLoginLayout = "ui/taplogin.toml";
  static constexpr const char* kAdOverlayLayout = "ui/adoverlay.toml";
  static constexpr const char* kAdConsentLayout = "ui/adconsent.toml";

  // On failure (a broken layout or settings file) the one line that says what is wrong.
  static std::optional<std::string> Build(Runtime& runtime, Canvas& common, UIManager& manager,
                                          const ShellOptions& options);
};

}  // namespace rovane
