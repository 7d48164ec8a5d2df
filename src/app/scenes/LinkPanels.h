#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace rovane {

class Renderer;
class Runtime;
class Settings;

// Adds the app shell's pieces to the built game scene: the studio's games, the rating and
// promotion panels with the buttons that open them (ui/promo.toml), the screenshot key, and where
// links go (the desktop browser, or a file of recorded links for tests).
class LinkPanels {
 public:
  static constexpr const char* kPromoLayout = "ui/promo.toml";
  static constexpr const char* kScreenshotFolder = "screenshots";
  // Set to a file path, links are appended to it, one a line, instead of being opened.
  static constexpr const char* kLinkLogVariable = "ROVANE_LINK_LOG";

  // One line naming what is wrong, or nullopt.
  static std::optional<std::string> Build(Runtime& runtime, const Settings& settings, Renderer& renderer,
                                          const std::filesystem::path& dataDir);
};

}  // namespace rovane
