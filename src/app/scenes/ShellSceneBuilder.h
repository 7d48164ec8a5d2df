#pragma once

#include <optional>
#include <string>

#include "app/scenes/ShellOptions.h"
#include "shell/config/EChannelType.h"

namespace rovane {

class Canvas;
class Runtime;
class Settings;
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
  // The store channel this start plays on: the command line's, else the settings'.
  static EChannelType Channel(const Settings& settings, const ShellOptions& options);
};

}  // namespace rovane
